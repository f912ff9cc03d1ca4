/*
 * Draws the rows of a run as a PNG page of three stacked panels, using PLplot. The rows become one
 * series per curve, with amounts and levels as base-ten logarithms, and each panel scales its axes
 * to its own curves, draws them and adds a legend. PLplot holds device, pen and viewport as
 * library-wide state, so order matters: device, file, page and palette are set before plinit, the
 * panels and the title are drawn after it, and plend completes the file.
 */
#include "app/SimulationPlot.h"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
// PLplot's driver loader and the fonts of its cairo driver (fontconfig, filled by pango's own
// thread) keep what they allocate until the process ends: the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() {
  // Each entry is matched against the names in a leak's call stack, so leaks elsewhere are still
  // reported.
  return "leak:libltdl.so\nleak:libfontconfig.so\nleak:libpangoft2\n";
}
#endif

namespace zb {

namespace {


// The palette, by cmap0 index: 0 the page, 1 ink, then one colour per curve.
struct Rgb {
  int r, g, b;
};
// Curves refer to these entries by position, so a new colour belongs at the end.
constexpr Rgb kPalette[] = {
    {255, 255, 255}, {40, 40, 48},   {214, 120, 16}, {36, 110, 190}, {200, 50, 60},
    {40, 150, 80},   {140, 80, 170}, {120, 120, 120}, {230, 170, 20}, {20, 160, 170},
};
constexpr int kInk = 1, kGrid = 7;

struct Curve {
  std::string name;
  std::vector<PLFLT> y;
  int colour;
  bool steps = false;
};

// One plot with its legend. `top` and `bottom` are fractions of the page height, measured from the
// foot. The log flag only changes the axis: the values added must already be logarithms.
class Panel {
 public:
  Panel(double top, double bottom, bool logScale) : top_(top), bottom_(bottom), log_(logScale) {}
  void add(Curve c) { curves_.push_back(std::move(c)); }

  void draw(const std::vector<PLFLT>& x, const char* xLabel, const char* yLabel, const char* title) const {
    // The bounds start reversed, so the first value replaces both.
    double lo = 1e300, hi = -1e300;
    for (const Curve& c : curves_)
      for (PLFLT v : c.y) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    if (log_) {
      // Widened to whole powers of ten: 0.4 to 3.2 becomes 0 to 4. When all values are 2 the range
      // is 2 to 3, never of zero height.
      lo = std::floor(lo);
      hi = std::max(lo + 1, std::ceil(hi));
    } else {
      // Zero is always in view, and the top lies at least one above the largest value: 3 to 12
      // becomes 0 to 13.
      lo = std::min(0.0, lo);
      hi = std::max(lo + 1, hi + 1);
    }
    // The right quarter of the page stays free for the legend.
    plvpor(0.08, 0.75, bottom_, top_);
    // A run of one minute has equal first and last x, and PLplot refuses a window without width.
    // `x` must not be empty; writeSimulationPlot turns away an empty run.
    plwind(x.front(), std::max(x.back(), x.front() + 1e-9), lo, hi);
    plcol0(kGrid);
    plwidth(0.5);
    plbox("g", 0, 0, "g", 0, 0);  // the grid under the curves
    plcol0(kInk);
    plwidth(1.2);
    // The "l" labels the ticks as powers of ten, so a value of 3 is marked as ten to the third.
    plbox("bcnst", 0, 0, log_ ? "bcnstvl" : "bcnstv", 0, 0);
    pllab(xLabel, yLabel, title);
    plwidth(2.4);
    for (const Curve& c : curves_) {
      plcol0(c.colour);
      if (!c.steps) {
        plline(static_cast<PLINT>(x.size()), x.data(), c.y.data());
        continue;
      }
      // A stage holds until the minute it changes: level, then straight up or down.
      std::vector<PLFLT> sx, sy;
      // Each point after the first adds two: the old value at the new x, then the new value. x 1,
      // 2, 3 with y 0, 0, 2 gives (1,0) (2,0) (2,0) (3,0) (3,2).
      for (std::size_t i = 0; i < x.size(); ++i) {
        if (i > 0) {
          sx.push_back(x[i]);
          sy.push_back(c.y[i - 1]);
        }
        sx.push_back(x[i]);
        sy.push_back(c.y[i]);
      }
      plline(static_cast<PLINT>(sx.size()), sx.data(), sy.data());
    }
    // Placed relative to the current viewport, so it must be drawn before the next panel sets its
    // own.
    legend();
  }

 private:
  void legend() const {
    const PLINT n = static_cast<PLINT>(curves_.size());
    // pllegend takes one array per setting, each with an entry per curve; `none` and `zero` fill
    // the box and symbol settings that line entries do not use.
    std::vector<PLINT> opts(n, PL_LEGEND_LINE), colours(n), styles(n, 1), none(n, 0);
    std::vector<PLFLT> widths(n, 2.4), zero(n, 0);
    std::vector<const char*> texts(n), symbols(n, "");
    for (PLINT i = 0; i < n; ++i) {
      colours[i] = curves_[i].colour;
      // Points into the curve's own name, which stays put during the call.
      texts[i] = curves_[i].name.c_str();
    }
    PLFLT w = 0, h = 0;
    plwidth(1);
    // Beside the plot, so no curve is ever hidden under it.
    pllegend(&w, &h, PL_LEGEND_BACKGROUND | PL_LEGEND_BOUNDING_BOX, PL_POSITION_RIGHT | PL_POSITION_OUTSIDE,
             0.015, 0, 0.04, 0, kInk, 1, n, 1, n, opts.data(), 0.6, 0.62, 1.6, 0, colours.data(),
             texts.data(), none.data(), none.data(), zero.data(), zero.data(), colours.data(), styles.data(),
             widths.data(), none.data(), zero.data(), none.data(), symbols.data());
  }

  double top_, bottom_;
  bool log_;
  std::vector<Curve> curves_;
};

bool hasPngDriver() {
  const char** menu = nullptr;
  const char** names = nullptr;
  // Goes in as the room in the two arrays and comes back as the number of devices found.
  int count = 64;
  std::vector<const char*> m(count), d(count);
  menu = m.data();
  names = d.data();
  plgDevs(&menu, &names, &count);
  for (int i = 0; i < count; ++i)
    if (names[i] && std::strcmp(names[i], "pngcairo") == 0) return true;
  return false;
}

}  // namespace

// Works on the decimal digits, so an amount too large for a double still gets a finite logarithm.
// Amounts below 1 are drawn at 0, the place of 1.
double log10Of(const BigAmount& amount) {
  if (amount < 1) return 0;
  const std::string digits = amount.toString();
  // Seventeen leading digits carry all a double can; the rest only count.
  const std::size_t lead = std::min<std::size_t>(digits.size(), 17);
  // Each digit left out adds one: for 12345678901234567890 the first 17 digits give about 16.09,
  // and the 3 others make it 19.09.
  return std::log10(std::stod(digits.substr(0, lead))) + static_cast<double>(digits.size() - lead);
}

bool writeSimulationPlot(const std::vector<SimulationRow>& rows, const SimulateOptions& o, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "no plot " + o.plot + ": " + why;
    return false;
  };
  if (rows.empty()) return fail("no minute was played");
  // PLplot ends the process on a driver it lacks or a file it cannot open: both are asked first.
  if (!hasPngDriver()) return fail("PLplot has no pngcairo driver (Debian: plplot-driver-cairo)");
  // Opening for writing creates the file or empties an old one; PLplot later opens it again by
  // name.
  if (FILE* f = std::fopen(o.plot.c_str(), "wb"))
    std::fclose(f);
  else
    return fail("the file cannot be written");

  // From three hours on the axis counts hours: minute 180 is drawn at 3, while a run of 150
  // minutes stays in minutes.
  const bool inHours = rows.back().minute >= 180;
  std::vector<PLFLT> x;
  for (const SimulationRow& r : rows) x.push_back(inHours ? r.minute / 60.0 : static_cast<double>(r.minute));
  // One value per row, in row order, so each series is as long as `x`, as plline needs.
  auto series = [&](auto value) {
    std::vector<PLFLT> y;
    for (const SimulationRow& r : rows) y.push_back(value(r));
    return y;
  };

  // The gaps between the panels hold axis labels and panel titles; the strip above 0.895 is for
  // the page title.
  Panel money(0.895, 0.68, true);
  money.add({"gold", series([](const SimulationRow& r) { return log10Of(r.gold); }), 2});
  money.add({"speed total", series([](const SimulationRow& r) { return log10Of(r.speedTotal); }), 3});
  Panel levels(0.59, 0.375, true);
  const char* names[] = {"speed level", "HP level", "recovery level", "sprint duration level",
                         "sprint chance level"};
  for (int i = 0; i < 5; ++i)
    levels.add({names[i], series([i](const SimulationRow& r) { return log10Of(r.upgradeLevels[i]); }), 3 + i});
  // Held at 1 or more, because the logarithm of 0 is not finite.
  levels.add({"experience level", series([](const SimulationRow& r) { return std::log10(std::max(1, r.expLevel)); }), 8});
  // Linear, since these values can be 0.
  Panel stages(0.285, 0.07, false);
  stages.add({"checkpoint stage", series([](const SimulationRow& r) { return r.checkpointStage; }), 4, true});
  stages.add({"power index", series([](const SimulationRow& r) { return r.powerIndex; }), 5, true});
  stages.add({"parts owned", series([](const SimulationRow& r) { return r.partsOwned; }), 6, true});
  stages.add({"best race place", series([](const SimulationRow& r) { return r.bestRacePlace; }), 9, true});

  plsdev("pngcairo");
  plsfnam(o.plot.c_str());
  plspage(0, 0, kPlotWidth, kPlotHeight, 0, 0);
  // The size comes first, so that every index set below exists.
  plscmap0n(static_cast<PLINT>(std::size(kPalette)));
  for (int i = 0; i < static_cast<int>(std::size(kPalette)); ++i)
    plscol0(i, kPalette[i].r, kPalette[i].g, kPalette[i].b);
  plinit();
  // Moves on to the page once; the panels share it because each only sets a viewport of its own.
  pladv(0);
  plschr(0, 0.62);
  const char* xLabel = inHours ? "game hours" : "game minutes";
  money.draw(x, xLabel, "amount (log scale)", "gold and speed total");
  levels.draw(x, xLabel, "level (log scale)", "upgrade and experience levels");
  stages.draw(x, xLabel, "stage, index, count, place", "stages, parts and race place (0: no race yet)");
  const double hours = rows.back().minute / 60.0;
  std::ostringstream title;
  title << "zurbike balance run: policy " << policyName(o.policy) << ", seed " << o.seed << ", "
        << o.tapsPerSecond << " taps a second, " << hours << (hours == 1 ? " game hour" : " game hours");
  // The viewport now spans the page, so the title is centred on the page and not on a panel.
  plvpor(0, 1, 0, 1);
  plwind(0, 1, 0, 1);
  plcol0(kInk);
  plschr(0, 0.78);  // the longest title (policy cheapest, ten-thousand hours) still inside the page
  // The negative distance puts the text inside the top edge, two character heights down.
  plmtex("t", -2.0, 0.5, 0.5, title.str().c_str());
  plend();
  return true;
}

}  // namespace zb
