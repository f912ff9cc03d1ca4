# The game's front door: every target installs what is missing, configures and builds first.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 300
SOAK_HOURS ?= 24
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: run test build bench fuzz soak deps configure clean install uninstall

run: build
	./$(BUILD_DIR)/zurbike

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Ends with the table of the figures against their targets, also written as bench-summary.json.
bench: build
	./$(BUILD_DIR)/zurbike_bench --summary=$(BUILD_DIR)/bench-summary.json

# SOAK_HOURS of game time of random play in one process, every invariant checked each step.
soak: configure
	cmake --build $(BUILD_DIR) --target zurbike_soak -j $(JOBS)
	./$(BUILD_DIR)/zurbike_soak --hours $(SOAK_HOURS)

# Each fuzz target for FUZZ_SECONDS from its seed corpus; a fault fails with its reproducer kept.
fuzz: deps
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
	  cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DZURBIKE_FUZZ=ON; \
	fi
	cmake --build $(FUZZ_DIR) --target fuzz_targets -j $(JOBS)
	./scripts/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS); \
	fi

# DESTDIR stages the install (packaging); without it the icon cache and desktop database of
# the prefix are refreshed where their tools exist.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Removes exactly what the last install listed, then the game's folders it leaves empty.
uninstall:
	@if [ ! -f $(BUILD_DIR)/install_manifest.txt ]; then echo "nothing installed from $(BUILD_DIR)"; exit 1; fi
	@while IFS= read -r f || [ -n "$$f" ]; do rm -f -- "$$f"; done < $(BUILD_DIR)/install_manifest.txt
	@sed -n 's|/share/zurbike/assets/.*|/share/zurbike|p' $(BUILD_DIR)/install_manifest.txt | sort -u | \
	  while IFS= read -r d; do find "$$d" -depth -type d -empty -delete 2>/dev/null || true; done
	@echo "removed $$(grep -c "" $(BUILD_DIR)/install_manifest.txt) files"

deps:
	@./scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
