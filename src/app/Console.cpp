/*
 * Drives a game session from lines of text: each line is split into words, dispatched on its first
 * word and answered on one stream, which carries the error lines too. A target such as Owner.field
 * is looked up in the current scene again for each line, through the field and operation tables of
 * its owner, so the console keeps no pointer into the scene between lines. The waiting and
 * touching commands step the game through runFrames, while get, set and call act between frames. A
 * quit ends the frame loop early, so code that acts after running frames has to check finished()
 * first. Tap and press draw their touch ids from one counter.
 */
#include "app/Console.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <thread>

#include "app/ConsoleSyntax.h"
#include "app/GameSession.h"
#include "app/TouchSpots.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/ScrollList.h"
#include "engine/sdl/Screenshot.h"
#include "platform/PrefsStore.h"
#include "platform/QuitSignals.h"
#include "platform/WebTime.h"
#include "state/GameVar.h"

namespace zb {

namespace {

// What a target's owner part names: the record, or the first component of that class.
struct Owner {
  // Untyped: the accessors in the two tables get this pointer back and take it for their own type,
  // so all three members must come from the same owner.
  void* object = nullptr;
  const FieldList* fields = nullptr;
  const OpList* ops = nullptr;
};

// The record's name is tested first, so a component class called GameVar could not be reached.
// `out` is left alone on failure.
bool findOwner(const Scene& scene, const std::string& name, Owner& out, std::string& error) {
  if (name == "GameVar") {
    out = {&GameVar, &GameVarRecord::fields(), &GameVarRecord::ops()};
    return true;
  }
  Component* c = findFirstComponent(scene, name);
  if (!c) {
    error = "no component " + name + " in the scene";
    return false;
  }
  // Component is the first base of every component type: its address is the owner's.
  out = {static_cast<void*>(c), &c->fields(), &c->ops()};
  return true;
}

// One element of one owner's field, as "Owner.name" or "Owner.name[i]" names it.
struct NamedField {
  // Good only while the owner lives, so it is used within one command and not kept across frames.
  void* owner = nullptr;
  const FieldInfo* info = nullptr;
  int index = 0;
  std::string get() const { return info->get(owner, index); }
};

// Checks syntax, owner, member and index in that order, each with its own message. After success
// the index is in range, and callers can go straight to the accessors.
bool findField(const Scene& scene, std::string_view text, NamedField& out, std::string& error) {
  Target t;
  Owner owner;
  if (!parseTarget(text, t, &error) || !findOwner(scene, t.owner, owner, error)) return false;
  // The qualifier picks the table lookup declared in zb itself; without it the name would mean
  // this function.
  const FieldInfo* field = zb::findField(*owner.fields, t.member);
  std::string name = t.owner + "." + t.member;
  if (!field) {
    error = "no field " + name;
    return false;
  }
  // Length 0 marks a field that takes no index, and parseTarget gives -1 where none was written.
  // With length 3, `f` and `f[3]` fail and `f[2]` passes; with length 0 only `f` passes.
  if (field->length > 0 && t.index < 0) {
    error = name + " has " + std::to_string(field->length) + " elements: give an index, " +
            t.member + "[i]";
    return false;
  }
  if (field->length == 0 && t.index >= 0) {
    error = name + " has no elements";
    return false;
  }
  if (t.index >= field->length && field->length > 0) {
    error = "index " + std::to_string(t.index) + " out of range: " + name + " has " +
            std::to_string(field->length) + " elements";
    return false;
  }
  // max turns the -1 of a field without an index into element 0.
  out = {owner.object, field, std::max(t.index, 0)};
  return true;
}

// The scene object a reference field points at (for a component reference, its object).
bool referredObject(const NamedField& f, std::string_view text, SceneObject*& out,
                    std::string& error) {
  if (f.info->kind != ValueKind::Object || !f.info->target) {
    error = std::string(text) + " is not a scene object";
    return false;
  }
  out = f.info->target(f.owner, f.index);
  if (!out) error = std::string(text) + " refers to nothing";
  return out != nullptr;
}

// The object a console line names: a scene-object field, or a descendant of it by child path.
bool namedObject(const Scene& scene, const std::vector<std::string>& args, SceneObject*& out,
                 std::string& error) {
  // Reads args[0] unchecked, so callers test the word count first.
  NamedField f;
  if (!findField(scene, args[0], f, error) || !referredObject(f, args[0], out, error)) return false;
  if (args.size() < 2) return true;
  const std::string& path = args[1];
  // An empty path counts as not found and is not handed to Find.
  SceneObject* below = path.empty() ? nullptr : out->Find(path);
  if (!below) error = args[0] + " has no descendant \"" + oneLine(path) + "\"";
  out = below;
  return below != nullptr;
}

// A count of frames from seconds of play, whole frames to the nearest.
bool framesFor(const std::string& text, long& frames, std::string& error) {
  double seconds = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // kFrameSeconds is a float slightly above 1/60, which puts the limit a hair over 86400: a full
  // day passes, and the message prints 86400.
  double limit = static_cast<double>(Console::kMaxFrames) * Console::kFrameSeconds;
  // isfinite is needed for nan, which from_chars reads and neither comparison would turn down.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size() ||
      !std::isfinite(seconds) || seconds < 0 || seconds > limit) {
    error = "expected seconds from 0 to " + std::to_string(static_cast<long>(limit)) + ", got " +
            text;
    return false;
  }
  // 0.5 gives 30 frames, 0.02 (1.2 frames) gives 1, and a time under 1/120 of a second gives 0.
  frames = std::lround(seconds * 60.0);
  return true;
}

// Both bounds are allowed values. The whole word must be the number, so `3x` and `3.0` fail, and
// `out` is written only on success.
bool readCount(const std::string& text, long lo, long hi, long& out, std::string& error) {
  long v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size() || v < lo || v > hi) {
    error = "expected a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
            ", got " + text;
    return false;
  }
  out = v;
  return true;
}

}  // namespace

// Holds references to both, so the session and the stream must outlive the console.
Console::Console(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

// Asked between lines and between frames, so a quit signal also cuts a long wait short.
bool Console::finished() const { return session_.quitRequested() || quitSignalled(); }

// finished() is asked before getline, so no line is taken from the input after a quit. A failed
// line does not stop the run. The failure flag is not cleared, so lines run earlier through
// runLine count in the status too.
int Console::run(std::istream& in) {
  std::string line;
  while (!finished() && std::getline(in, line)) runLine(line);
  return anyFailed_ ? 1 : 0;
}

bool Console::runLine(std::string_view line) {
  // Lines that end in CR LF keep the CR after getline; left in, it would become part of echo's
  // text.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos || line[first] == '#') return true;
  line.remove_prefix(first);
  std::size_t end = line.find_first_of(" \t");
  std::string command(line.substr(0, end));
  // Drops just the one blank after the command word, so `echo  a` with two blanks answers with one
  // in front.
  std::string_view rest = end == std::string_view::npos ? std::string_view{} : line.substr(end + 1);
  // echo answers its text as written; every other command reads words.
  if (command == "echo") {
    answer(rest);
    return true;
  }
  Args args;
  std::string error;
  if (!splitArguments(rest, args, &error)) return fail(error);
  // The result is held, not returned at once, so that the wait for saves follows a failed command
  // as well.
  const bool ok = dispatch(command, args);
  // Whatever a line saved is on disk before the next line runs: a script that is killed
  // after a line keeps that line's saves.
  if (linesAwaitSaves_) Preferences().waitForSaves();
  return ok;
}

bool Console::dispatch(const std::string& command, const Args& args) {
  if (command == "get") return get(args);
  if (command == "set") return set(args);
  if (command == "call") return callOp(args);
  if (command == "wait") return wait(args);
  if (command == "frames") return frames(args);
  if (command == "tap") return tap(args);
  if (command == "press") return press(args, false);
  if (command == "hold") return press(args, true);
  if (command == "text") return text(args);
  if (command == "shown") return shown(args);
  if (command == "screenshot") return screenshot(args);
  if (command == "restart") return restart(args);
  return fail("unknown command: " + command);
}

bool Console::get(const Args& args) {
  if (args.size() != 1) return fail("usage: get Owner.field or get Owner.field[i]");
  NamedField f;
  std::string error;
  if (!findField(session_.scene(), args[0], f, error)) return fail(error);
  // A newline in the value is written as \n, which keeps the answer to one line for whoever reads
  // the output.
  answer(oneLine(f.get()));
  return true;
}

bool Console::set(const Args& args) {
  if (args.size() != 2) return fail("usage: set Owner.field VALUE (quote a value with blanks)");
  NamedField f;
  std::string error;
  if (!findField(session_.scene(), args[0], f, error)) return fail(error);
  // A field without a setter is read-only, which has to be found out before the call.
  if (!f.info->set) return fail(args[0] + " cannot be set");
  if (!f.info->set(f.owner, f.index, args[1]))
    return fail("bad value for " + args[0] + ": " + oneLine(args[1]));
  return true;
}

bool Console::callOp(const Args& args) {
  if (args.empty()) return fail("usage: call Owner.operation ARGS...");
  Target t;
  Owner owner;
  std::string error;
  if (!parseTarget(args[0], t, &error)) return fail(error);
  if (t.index >= 0) return fail("an operation takes no index: " + args[0]);
  if (!findOwner(session_.scene(), t.owner, owner, error)) return fail(error);
  const OpInfo* op = findOp(*owner.ops, t.member);
  if (!op) return fail("no operation " + args[0]);
  std::string result;
  // Passes on the words after the target without checking their count; a refusal is reported with
  // the text the operation left in `error`.
  if (!op->invoke(owner.object, Args(args.begin() + 1, args.end()), &result, &error))
    return fail(error);
  // An operation without a result succeeds silently, so no empty line is written for it.
  if (op->hasResult) answer(oneLine(result));
  return true;
}

bool Console::wait(const Args& args) {
  if (args.size() != 1) return fail("usage: wait SECONDS");
  long n = 0;
  std::string error;
  // `wait 1.5` becomes 90 frames; `wait 0` is valid and runs none.
  if (!framesFor(args[0], n, error)) return fail(error);
  runFrames(n);
  return true;
}

bool Console::frames(const Args& args) {
  if (args.size() != 1) return fail("usage: frames N");
  long n = 0;
  std::string error;
  if (!readCount(args[0], 0, kMaxFrames, n, error)) return fail(error);
  runFrames(n);
  return true;
}

bool Console::tap(const Args& args) {
  if (args.size() > 1) return fail("usage: tap [N]");
  long n = 1;
  std::string error;
  if (args.size() == 1 && !readCount(args[0], 1, 100, n, error)) return fail(error);
  if (!tapRoad(session_.scene(), nextTouchId_, static_cast<int>(n)))
    return fail("no point of the road is free of UI to tap");
  // Sets aside n ids so that a later press cannot reuse one of them. A failed tap leaves the
  // counter as it was.
  nextTouchId_ += static_cast<int>(n);
  runFrames(1);
  return true;
}

// Works through a touch on the screen, not by calling the operation, so it fails when no visible,
// uncovered button for it is found. The touch goes down for one frame, stays for the held frames
// and is let go for one more: a press takes two frames and `hold C.OP 1` takes 62, plus one if an
// earlier touch has to end first.
bool Console::press(const Args& args, bool hold) {
  if (hold ? args.size() != 2 : (args.empty() || args.size() > 2))
    return fail(hold ? "usage: hold Owner.operation SECONDS" : "usage: press Owner.operation [ARG]");
  Target t;
  std::string error;
  if (!parseTarget(args[0], t, &error)) return fail(error);
  if (t.index >= 0) return fail("an operation takes no index: " + args[0]);
  long held = 0;
  if (hold && !framesFor(args[1], held, error)) return fail(error);
  // A view into args, which lives through the call. It stays empty for hold, whose second word is
  // the time.
  std::optional<std::string_view> arg;
  if (!hold && args.size() == 2) arg = args[1];
  Scene& scene = session_.scene();
  const std::optional<Vec2> centre = buttonSpot(scene, t.owner, t.member, arg);
  if (!centre)
    return fail("no visible, uncovered button for " + args[0] +
                (arg ? " " + oneLine(*arg) : std::string()));
  // A tap's touches end in the frame after it; the pointer follows the oldest touch, so the
  // press waits out that frame rather than landing where the tap was.
  const auto& touches = scene.input().touches();
  if (std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
      })) {
    runFrames(1);
    // A quit during these frames is no error: the line ends as done and the rest of the touch is
    // left out.
    if (finished()) return true;
  }
  // The same id goes to press and release, so both belong to one touch.
  int id = nextTouchId_++;
  scene.input().press(id, *centre);
  runFrames(1);
  if (finished()) return true;
  runFrames(held);
  if (finished()) return true;
  scene.input().release(id, *centre);
  runFrames(1);
  return true;
}

// With one word, a text field is answered directly, as get would; any other field must refer to a
// scene object, whose label is then read. With a child path the field has to refer to an object.
bool Console::text(const Args& args) {
  if (args.empty() || args.size() > 2) return fail("usage: text Owner.field [CHILD/PATH]");
  std::string error;
  if (args.size() == 1) {
    NamedField f;
    if (!findField(session_.scene(), args[0], f, error)) return fail(error);
    if (f.info->kind == ValueKind::Text) {
      answer(oneLine(f.get()));
      return true;
    }
  }
  SceneObject* object = nullptr;
  if (!namedObject(session_.scene(), args, object, error)) return fail(error);
  Label* label = object->GetComponentInChildren<Label>(true);
  if (!label) return fail(oneLine(args.size() == 2 ? args[0] + " " + args[1] : args[0]) + " has no label");
  // Answers the label's text without asking whether it can be seen; shown is the command for that.
  answer(oneLine(label->text));
  return true;
}

// An inactive object answers false and the line still succeeds; it fails only when the target
// cannot be resolved.
bool Console::shown(const Args& args) {
  if (args.empty() || args.size() > 2) return fail("usage: shown Owner.field [CHILD/PATH]");
  SceneObject* object = nullptr;
  std::string error;
  if (!namedObject(session_.scene(), args, object, error)) return fail(error);
  answer(object->activeInHierarchy() ? "true" : "false");
  return true;
}

bool Console::screenshot(const Args& args) {
  if (args.size() != 1) return fail("usage: screenshot FILE.png");
  std::string ext = std::filesystem::path(args[0]).extension().string();
  // tolower is undefined for negative values, which a plain char can hold for bytes above 0x7f,
  // hence the cast. Lowering the letters lets `.PNG` pass.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".png") return fail("a screenshot is a .png file: " + args[0]);
  std::string error;
  if (!sdl::WriteScreenshot(session_.scene(), args[0], &error)) return fail(error);
  return true;
}

bool Console::restart(const Args& args) {
  if (!args.empty()) return fail("restart takes no arguments");
  // Failure is read from lastError afterwards. The touch ids go on counting across a restart.
  session_.restart();
  if (!session_.lastError().empty()) return fail("restart: " + session_.lastError());
  return true;
}

void Console::runFrames(long count) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(kFrameSeconds));
  // While a server is being asked, frames keep its pace: `wait 2` gives it two real seconds,
  // and its time limits agree with the game's clock. Otherwise as fast as the machine goes.
  auto paced = Clock::now();
  for (long i = 0; i < count && !finished(); ++i) {
    if (WebTime::inFlight() > 0) {
      // Each deadline is one frame after the last one, not after the present, so time lost in a
      // slow frame is made up by shorter sleeps.
      paced += frame;
      std::this_thread::sleep_until(paced);
    } else {
      // Keeps the deadline at the present while nothing is asked. Left behind, it would lie in the
      // past when a request starts, and the first paced frames would not sleep.
      paced = Clock::now();
    }
    session_.step(kFrameSeconds);
  }
}

// Flushed at once, so a program reading through a pipe has the answer before the next line runs.
void Console::answer(std::string_view text) {
  out_ << text << '\n';
  out_.flush();
}

// Returns false so that a command can end with `return fail(...)`. Reasons may quote the line's
// own words, so control characters and broken UTF-8 are escaped here.
bool Console::fail(std::string_view reason) {
  anyFailed_ = true;
  out_ << "error: " << printableLine(reason) << '\n';
  out_.flush();
  return false;
}

}  // namespace zb
