// The headless face: one command per line, one answer line per command that answers, an
// `error: <reason>` line for a bad one. The game runs only when a command runs frames.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

class GameSession;

class Console {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  // Longest wait, hold or frames a line may ask for (a day of play), so a typo cannot hang a run.
  static constexpr long kMaxFrames = 24L * 3600 * 60;

  Console(GameSession& session, std::ostream& out);

  // Runs one line; false when it failed (its error line is written).
  bool runLine(std::string_view line);
  // Runs lines until the input ends or the game quits; the exit status: 1 if any line failed.
  int run(std::istream& in);

  bool anyFailed() const { return anyFailed_; }
  // On by default, each line returns once the saves it asked for have landed, so a script
  // killed after a line keeps that line's saves. A run whose store is thrown away afterwards
  // turns it off: its saves are then written behind the frames, as the window's are.
  void setLinesAwaitSaves(bool on) { linesAwaitSaves_ = on; }
  // The game asked to quit (its exit routine ran) or a quit signal came; no further line runs.
  bool finished() const;

 private:
  using Args = std::vector<std::string>;
  bool dispatch(const std::string& command, const Args& args);
  bool get(const Args& args);
  bool set(const Args& args);
  bool callOp(const Args& args);
  bool wait(const Args& args);
  bool frames(const Args& args);
  bool tap(const Args& args);
  bool press(const Args& args, bool hold);
  bool text(const Args& args);
  bool shown(const Args& args);
  bool screenshot(const Args& args);
  bool restart(const Args& args);

  void runFrames(long count);
  void answer(std::string_view text);
  bool fail(std::string_view reason);

  GameSession& session_;
  std::ostream& out_;
  bool anyFailed_ = false;
  bool linesAwaitSaves_ = true;
  int nextTouchId_ = 1;
};

}  // namespace zb
