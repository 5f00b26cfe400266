/*
 * Draws a simulated tool as SVG text. profile_path turns each profile's lines, arcs and circles
 * into path commands while widening a shared bounds box; tool_picture gathers the cutting profile
 * and every part and holder profile, sizes the viewBox from that box plus a title band, and writes
 * each path twice, as is and mirrored about X = 0. Drawing happens inside a group flipped by
 * scale(1,-1), so profile coordinates go in unchanged and Y points up.
 */
#include "host/camhost/tool_picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "platform/text/text.h"

namespace host::camhost {
namespace {

struct point {
  double x, y;
};

struct bounds {
  // A fresh box is inverted, left above right, so the first point sets every side and empty()
  // holds until then.
  double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
  double top = std::numeric_limits<double>::max(), bottom = std::numeric_limits<double>::lowest();
  void take(point p, double margin = 0) {
    // Both halves of the picture: the profile and its mirror image.
    for (double x : {p.x, -p.x}) {
      left = std::min(left, x - margin);
      right = std::max(right, x + margin);
    }
    top = std::min(top, p.y - margin);
    bottom = std::max(bottom, p.y + margin);
  }
  bool empty() const { return left > right; }
};

std::string number(double value) {
  // Near-zero values print as "0", so -1e-7 does not come out as "-0.000000" at six fixed
  // decimals.
  if (std::abs(value) < 5e-7) return "0";
  return platform::text::format_double(value, std::chars_format::fixed, 6);
}

// Text for the picture: the markup characters of XML written as references.
std::string escaped(const std::wstring& text) {
  std::string out;
  // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they never match the markup
  // characters and pass through.
  for (char c : platform::text::wide_to_utf8(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string xy(point p) { return number(p.x) + "," + number(p.y); }

point at(ISimPoint& p) { return {p.X(), p.Y()}; }

// Red is taken from the lowest byte, then green, then blue: 0x0000FF gives "#ff0000".
std::string colour(long rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(rgb & 0xFF),
                static_cast<unsigned>((rgb >> 8) & 0xFF), static_cast<unsigned>((rgb >> 16) & 0xFF));
  return text;
}

double angle_of(point p, point centre) { return std::atan2(p.y - centre.y, p.x - centre.x); }

// Turn in the increasing-angle direction, in [0, 2π): from 3π/2 to π/2 fmod gives -π, corrected to
// π.
double turn_from(double from, double to) {
  double d = std::fmod(to - from, 2 * std::numbers::pi);
  return d < 0 ? d + 2 * std::numbers::pi : d;
}

// One command of an SVG path with its values.
void add(std::string& path, char command, std::initializer_list<std::string> values) {
  path += command;
  for (const auto& value : values) {
    path += value;
    path += ' ';
  }
}

// The SVG path of one profile, its bounds taken into `box`.
std::string profile_path(ISimProfile& profile, bounds& box) {
  std::string path;
  bool have_pen = false;
  point pen{};
  auto move_to = [&](point p) {
    // A move is written only when nothing was drawn yet or the element starts more than 1e-9 from
    // the last end, so touching elements form one subpath.
    if (!have_pen || std::hypot(p.x - pen.x, p.y - pen.y) > 1e-9) add(path, 'M', {xy(p)});
    have_pen = true;
  };
  for (long i = 1; i <= profile.Count(); ++i) {
    const auto element = profile.Item(i);
    if (const auto line = element.query<ISimLine>()) {
      const point s = at(*line->StartPoint()), e = at(*line->EndPoint());
      move_to(s);
      add(path, 'L', {xy(e)});
      box.take(s);
      box.take(e);
      pen = e;
    } else if (const auto arc = element.query<ISimArc>()) {
      const point s = at(*arc->ExtremityPoint(1)), e = at(*arc->ExtremityPoint(2)), m = at(*arc->PointAt(3));
      const point c = at(*arc->CenterPoint());
      const double r = arc->Radius();
      // The arc runs from its start through its middle point to its end: the way round that
      // passes the middle point is the way it goes.
      const double a_start = angle_of(s, c);
      const double ahead = turn_from(a_start, angle_of(e, c));
      // Example: start at 0, end at π/2 and middle at π give ahead π/2 and a middle turn of π, so
      // the arc runs decreasing with sweep 3π/2.
      const bool increasing = turn_from(a_start, angle_of(m, c)) < ahead;
      const double sweep = increasing ? ahead : 2 * std::numbers::pi - ahead;
      move_to(s);
      // Large-arc is set when the sweep exceeds π, the sweep flag when the angle increases; both
      // are read in the profile's own coordinates, before the group's flip.
      add(path, 'A',
          {number(r) + ',' + number(r), "0",
           std::string(sweep > std::numbers::pi ? "1" : "0") + ',' + (increasing ? "1" : "0"), xy(e)});
      box.take(s);
      box.take(e);
      box.take(m);
      pen = e;
    } else if (const auto circle = element.query<ISimCircle>()) {
      const point c = at(*circle->CenterPoint());
      const double r = circle->Radius();
      // Two half circles: one arc of a path cannot end where it starts.
      add(path, 'M', {xy({c.x + r, c.y})});
      add(path, 'A', {number(r) + ',' + number(r), "0", "1,1", xy({c.x - r, c.y})});
      add(path, 'A', {number(r) + ',' + number(r), "0", "1,1", xy({c.x + r, c.y})});
      box.take(c, r);
      // After a circle the next element always starts with a fresh move.
      have_pen = false;
    }
  }
  return path;
}

struct drawn_profile {
  std::string path;
  std::string stroke;
  std::string label;
};

}  // namespace

std::string tool_picture(ISimTool& tool) {
  bounds box;
  std::vector<drawn_profile> drawn;
  if (const auto cutting = com_ptr<ISimTool>(&tool).query<ISimCuttingTool>())
    if (const auto profile = cutting->CuttingProfile())
      drawn.push_back({profile_path(*profile, box), "#c89600", "cutting profile"});
  for (const auto& parts : {tool.Parts(), tool.Holders()})
    for (long p = 1; p <= parts->Count(); ++p) {
      const auto part = parts->Item(p);
      if (const auto profile = part->Profile())
        drawn.push_back({profile_path(*profile, box), colour(part->Color()), escaped(part->Name())});
    }
  // With nothing drawn the box becomes -1 to 1 both ways, so the sizes below stay finite.
  if (box.empty()) box = {-1, 1, -1, 1};

  // The tool stands on its tip: Y, which runs from the tip up the tool, is drawn upwards, so the
  // picture's vertical coordinate is -Y.
  const double width = box.right - box.left, height = box.bottom - box.top;
  // The 1e-3 keeps margin and text size above zero for a box of zero size, such as a single point
  // on the axis.
  const double margin = 0.08 * std::max(width, height) + 1e-3;
  const double text_size = 0.05 * std::max(width, height) + 1e-3;
  const std::string title = escaped(tool.Name());
  // Room for the title too, at about six tenths of a letter's size per letter.
  const double w = std::max(width + 2 * margin, 0.6 * text_size * static_cast<double>(title.size()) + margin);
  const double h = height + 2 * margin + 1.5 * text_size;
  // Example: box left -2, right 2, top 0, bottom 10 gives margin 0.801, text size 0.501, w 5.602,
  // x0 -2.801 and y0 -11.5525, the title band above the highest Y.
  const double x0 = (box.left + box.right) / 2 - w / 2, y0 = -box.bottom - margin - 1.5 * text_size;
  const double scale = 480 / std::max(w, h);

  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << number(x0) << " " << number(y0) << " " << number(w)
      << " " << number(h) << "\" width=\"" << number(w * scale) << "\" height=\"" << number(h * scale) << "\">\n"
      << "  <rect x=\"" << number(x0) << "\" y=\"" << number(y0) << "\" width=\"" << number(w) << "\" height=\""
      << number(h) << "\" fill=\"white\"/>\n"
      << "  <text x=\"" << number(x0 + margin / 2) << "\" y=\"" << number(y0 + 1.2 * text_size)
      << "\" font-family=\"sans-serif\" font-size=\"" << number(text_size) << "\">" << title << "</text>\n"
      << "  <g transform=\"scale(1,-1)\">\n"
      << "  <line x1=\"0\" y1=\"" << number(box.top - margin / 2) << "\" x2=\"0\" y2=\""
      << number(box.bottom + margin / 2)
      << "\" stroke=\"#999999\" stroke-dasharray=\"4 3\" vector-effect=\"non-scaling-stroke\"/>\n";
  for (const auto& profile : drawn) {
    // vector-effect keeps strokes 2 pixels wide at any scale; the second path is the mirror image,
    // at reduced opacity.
    svg << "  <g fill=\"none\" stroke=\"" << profile.stroke
        << "\" stroke-width=\"2\" vector-effect=\"non-scaling-stroke\"><title>" << profile.label << "</title>\n"
        << "    <path d=\"" << profile.path << "\"/>\n"
        << "    <path d=\"" << profile.path << "\" transform=\"scale(-1,1)\" stroke-opacity=\"0.45\"/>\n"
        << "  </g>\n";
  }
  svg << "  </g>\n";
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace host::camhost
