// The soak: hours of random play in one process, as a restless player would give it: road taps,
// held buttons, every button the scene shows at that moment (whatever screens exist, found by
// their bindings), waits, restarts and quits. After every step the record must hold: HP within
// 0..total (above it for one recovery step at most, set back at the next), gold and rubies never
// below zero, no console line failed; a restart loads back what the quit saved; and memory stays
// flat after the first hour.
//
//   zurbike_soak [--hours H] [--seed N] [--data-dir DIR]
// Prints one line per game hour (memory, steps) and exits 1 at the first broken invariant.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Console.h"
#include "app/GameSession.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

namespace {

long residentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The values a save keeps, by field name and element.
std::vector<std::pair<std::string, std::string>> savedValues() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const zb::FieldInfo& f : GameVarRecord::fields()) {
    if (f.savedCount <= 0) continue;
    const int n = f.length > 0 ? f.savedCount : 1;
    for (int j = 0; j < n; ++j) out.emplace_back(f.name + (f.length > 0 ? "[" + std::to_string(j) + "]" : ""), f.get(&GameVar, j));
  }
  return out;
}

std::string quotedWord(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

class Soak {
 public:
  Soak(zb::Options options, std::uint64_t seed) : options_(std::move(options)), random_(seed) { start(); }

  // False at the first broken invariant, with its story on standard error.
  bool run(double hours) {
    const long framesPerHour = 3600L * 60;
    long hour = 0, steps = 0;
    long firstHourKb = 0;
    while (frames_ < static_cast<long>(hours * framesPerHour)) {
      if (!step()) return false;
      ++steps;
      if (frames_ >= (hour + 1) * framesPerHour) {
        ++hour;
        const long kb = residentKb();
        if (hour == 1) firstHourKb = kb;
        std::cout << "hour " << hour << ": " << kb << " kB resident, " << steps << " steps, " << restarts_
                  << " restarts, coin " << GameVar.COIN.toString().size() << " digits, gem " << GameVar.GEM
                  << std::endl;
        // Past the first hour nothing should pile up: a tenth more, beyond a little slack.
        if (hour > 1 && kb > firstHourKb + firstHourKb / 10 + 16 * 1024)
          return broken("memory grew from " + std::to_string(firstHourKb) + " kB after the first hour to " +
                        std::to_string(kb) + " kB");
      }
    }
    return true;
  }

 private:
  void start() {
    console_.reset();
    session_.reset();
    session_ = std::make_unique<zb::GameSession>(options_);
    session_->startConsole();
    console_ = std::make_unique<zb::Console>(*session_, out_);
  }

  // Runs a console line; an error answer breaks the soak unless it is `expected` (a tap while a
  // popup covers the whole road is refused, and the player presses something instead).
  bool line(const std::string& text, std::string_view expected = {}) {
    last_ = text;
    out_.str("");
    const auto before = session_->scene().time().frameCount;
    console_->runLine(text);
    const auto after = session_->scene().time().frameCount;
    frames_ += static_cast<long>(after >= before ? after - before : after);  // a restart counts anew
    const std::string answer = out_.str();
    if (!expected.empty() && answer.find(expected) != std::string::npos) return true;
    if (answer.rfind("error:", 0) == 0 || answer.find("\nerror:") != std::string::npos)
      return broken("the line answered " + answer);
    return true;
  }

  // A button the player could press now: shown, uncovered, and the console's name for it.
  std::vector<std::string> pressable() {
    std::vector<std::string> out;
    zb::Scene& scene = session_->scene();
    for (zb::Button* b : scene.FindObjectsOfType<zb::Button>()) {
      if (!b->gameObject().activeInHierarchy() || !b->interactable || !b->target) continue;
      if (!scene.screenRectOf(b->gameObject()) || !scene.isFrontMostAtCentre(b->gameObject())) continue;
      for (const auto& c : b->target->components()) {
        if (!zb::findOp(c->ops(), b->message)) continue;
        out.push_back(std::string(c->className()) + "." + b->message +
                      (b->argument.empty() ? "" : " " + quotedWord(b->argument)));
        break;
      }
    }
    return out;
  }

  bool step() {
    const int roll = std::uniform_int_distribution<int>(0, 999)(random_);
    bool ok = true;
    static constexpr std::string_view kCovered = "no point of the road is free of UI";
    if (roll < 400) {
      ok = line("tap", kCovered);
    } else if (roll < 450) {
      ok = line("tap " + std::to_string(std::uniform_int_distribution<int>(2, 20)(random_)), kCovered);
    } else if (roll < 850) {
      const std::vector<std::string> buttons = pressable();
      if (buttons.empty()) return line("frames 1");
      const std::string& b = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
      if (roll < 800) {
        ok = line("press " + b);
      } else if (b.find(' ') == std::string::npos) {
        ok = line("hold " + b + " " + std::to_string(std::uniform_int_distribution<int>(1, 6)(random_) * 0.5));
      }
    } else if (roll < 995) {
      // A wait, a frame at a time, so the record is checked after every frame of it.
      const int frames = std::uniform_int_distribution<int>(1, 90)(random_) * 60;
      for (int f = 0; f < frames && ok && !session_->quitRequested(); ++f) ok = line("frames 1") && invariants();
    } else {
      ok = restart();
    }
    if (!ok) return false;
    // A quit button ends the run as it would the application; the player starts it again.
    if (session_->quitRequested()) {
      const auto saved = savedValues();
      ++restarts_;
      start();
      if (!sameAsSaved(saved, "a quit")) return false;
    }
    return invariants();
  }

  bool restart() {
    const auto saved = savedValues();
    ++restarts_;
    if (!line("restart")) return false;
    return sameAsSaved(saved, "a restart");
  }

  bool sameAsSaved(const std::vector<std::pair<std::string, std::string>>& saved, const char* what) {
    const auto loaded = savedValues();
    for (std::size_t i = 0; i < saved.size(); ++i)
      if (loaded[i] != saved[i] && !changesAtStart(saved[i].first))
        return broken(std::string("after ") + what + " " + saved[i].first + " loaded as " + loaded[i].second +
                      ", saved as " + saved[i].second);
    return true;
  }

  // Fields the start itself sets again: HP capped to its total, the language chosen at start.
  static bool changesAtStart(const std::string& name) { return name == "current_hp" || name == "lan"; }

  bool invariants() {
    if (GameVar.COIN < 0) return broken("gold below zero: " + GameVar.COIN.toString());
    if (GameVar.GEM < 0) return broken("rubies below zero: " + std::to_string(GameVar.GEM));
    if (GameVar.current_hp < 0) return broken("HP below zero: " + GameVar.current_hp.toString());
    // Recovery may carry HP past its total for one of its 0.02 s steps, set back at the next; at
    // 60 frames a second that step spans two frames. Above it in three checks a frame apart is a
    // fault; checks further apart say nothing of the frames between.
    const bool over = GameVar.total_hp > 0 && GameVar.current_hp > GameVar.total_hp;
    overFrames_ = over ? (wasOver_ && frames_ - checkedAt_ == 1 ? overFrames_ + 1 : 1) : 0;
    if (overFrames_ > 2)
      return broken("HP " + GameVar.current_hp.toString() + " above its total " + GameVar.total_hp.toString() +
                    " for three frames running");
    checkedAt_ = frames_;
    wasOver_ = over;
    return true;
  }

  bool broken(const std::string& what) {
    std::cerr << "soak: after " << frames_ / 60.0 / 3600 << " game hours, at the line `" << last_ << "`: " << what
              << "\n";
    return false;
  }

  zb::Options options_;
  std::mt19937_64 random_;
  std::ostringstream out_;
  std::unique_ptr<zb::GameSession> session_;
  std::unique_ptr<zb::Console> console_;
  std::string last_;
  long frames_ = 0;
  int restarts_ = 0;
  bool wasOver_ = false;
  long checkedAt_ = -1;
  int overFrames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  double hours = 24;
  std::uint64_t seed = 1;
  std::string dataDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--hours") hours = std::atof(value.c_str());
    else if (key == "--seed") seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (key == "--data-dir") dataDir = value;
    else {
      std::cerr << "usage: zurbike_soak [--hours H] [--seed N] [--data-dir DIR]\n";
      return 2;
    }
  }
  const bool ownDir = dataDir.empty();
  if (ownDir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zurbike-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    dataDir = pattern;
  }
  zb::Options options;
  options.face = zb::Face::Console;
  options.dataDir = dataDir;
  options.seed = seed;
  options.lang = "kor";
  options.offline = true;  // no traffic to anyone's time server
  bool ok = false;
  {
    Soak soak(options, seed);
    ok = soak.run(hours);
  }
  if (ownDir) std::filesystem::remove_all(dataDir);
  std::cout << (ok ? "soak: every invariant held" : "soak: FAILED") << std::endl;
  return ok ? 0 : 1;
}
