/*
 * Builds camhost's plain-text report in one wide string. report() walks the active document, when
 * one is open, through its tools, operations, setups and simulation, then always adds the
 * knowledge-base rows and the menu and toolbar tree. Every section writes into the same stream, so
 * sections appear in call order. The host's collections are walked by position from 1 to Count().
 * Values pass through value_text and number, so strings are quoted and doubles print alike
 * everywhere.
 */
#include "host/camhost/report.h"

#include <charconv>
#include <sstream>

#include "host/interfaces/class_ids.h"
#include "host/interfaces/knowledge_base.h"
#include "platform/com/activation.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace host::camhost {
namespace {

std::wstring number(double value) {
  // Negative zero also compares equal to 0 and prints as "0"; other values get general notation
  // with at most 12 significant digits.
  if (value == 0) return L"0";
  const std::string text = platform::text::format_double(value, std::chars_format::general, 12);
  // Widening char by char works because the formatted number holds only ASCII digits, signs, a
  // point and exponent letters.
  return {text.begin(), text.end()};
}

std::wstring quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// Strings are quoted, so an empty string shows as "" and differs from VT_EMPTY's "(empty)"; both
// float widths go through number(), and any other type uses the variant's own text.
std::wstring value_text(const _variant_t& value) {
  switch (value.vt()) {
    case platform::VT_EMPTY: return L"(empty)";
    case platform::VT_BSTR: return quoted(value.text());
    case platform::VT_R8:
    case platform::VT_R4: return number(value.to_double());
    default: return value.to_text();
  }
}

// A property group ends with a colon and its members follow recursively, two spaces deeper per
// level, so the indentation shows the nesting.
void print_properties(std::wostream& out, ICustomProperties& properties, const std::wstring& indent) {
  for (long i = 1; i <= properties.Count(); ++i) {
    const auto p = properties.Item(i);
    out << indent << p->Name() << L" (" << p->Type() << L")";
    if (p->Type() == property_group) {
      out << L":\n";
      print_properties(out, *p->Properties(), indent + L"  ");
    } else {
      out << L" = " << value_text(p->Value()) << L"\n";
    }
  }
}

std::wstring point_text(ISimPoint& p) {
  return L"(" + number(p.X()) + L", " + number(p.Y()) + L", " + number(p.Z()) + L")";
}

// The element is tried as a line, arc, circle and point in that order; the first interface it
// answers for decides the text, and one that answers for none is named by its numeric ElementType.
std::wstring element_text(const com_ptr<ISimElement>& element) {
  if (const auto line = element.query<ISimLine>())
    return L"line " + point_text(*line->StartPoint()) + L" - " + point_text(*line->EndPoint());
  if (const auto arc = element.query<ISimArc>())
    return L"arc " + point_text(*arc->ExtremityPoint(1)) + L" - " + point_text(*arc->ExtremityPoint(2)) + L" through " +
           point_text(*arc->PointAt(3)) + L", centre " + point_text(*arc->CenterPoint()) + L", radius " +
           number(arc->Radius());
  if (const auto circle = element.query<ISimCircle>())
    return L"circle centre " + point_text(*circle->CenterPoint()) + L", radius " + number(circle->Radius());
  if (const auto point = element.query<ISimPoint>()) return L"point " + point_text(*point);
  return L"element of type " + std::to_wstring(element->ElementType());
}

void print_profile(std::wostream& out, const com_ptr<ISimProfile>& profile, const std::wstring& indent) {
  // A null profile gets its own line, so a part without one still shows under its heading.
  if (!profile) {
    out << indent << L"no profile\n";
    return;
  }
  for (long i = 1; i <= profile->Count(); ++i) out << indent << element_text(profile->Item(i)) << L"\n";
}

void print_tools(std::wostream& out, IDocument& document) {
  const auto tools = document.Tools();
  out << L"Tools: " << tools->Count() << L"\n";
  for (long i = 1; i <= tools->Count(); ++i) {
    const auto t = tools->Item(i);
    // The leading count is the tool's position in the collection, printed apart from its own
    // Number().
    out << L"  " << i << L". " << quoted(t->ToolID()) << L": number " << t->Number() << L", style " << t->Style()
        << L", type " << t->ToolType() << L", turret " << t->TurretNumber() << L", station " << t->StationNumber()
        << L", shifts X " << number(t->ToolShiftX()) << L" Y " << number(t->ToolShiftY()) << L" Z "
        << number(t->ToolShiftZ()) << L"\n";
    // Custom properties are listed only when there are some, indented under the tool's line.
    if (t->CustomProperties()->Count() > 0) {
      out << L"     custom properties:\n";
      print_properties(out, *t->CustomProperties(), L"       ");
    }
  }
}

void print_setups(std::wostream& out, IDocument& document) {
  const auto turrets = document.LatheSetup()->Turrets();
  for (long i = 1; i <= turrets->Count(); ++i) {
    const auto t = turrets->Item(i);
    out << L"Turret " << i << L" " << quoted(t->Name()) << L": type " << t->Type() << L", " << t->Stations()->Count()
        << L" stations\n";
    const auto solids = t->Solids();
    for (long s = 1; s <= solids->Count(); ++s) {
      const auto solid = solids->Item(s);
      const auto station = solid->Station();
      // A solid without a station prints "none" instead of a number.
      out << L"  solid " << quoted(solid->Name()) << L" on station "
          << (station ? std::to_wstring(station->Number()) : std::wstring(L"none")) << L", model "
          << quoted(solid->ModelFile()) << L"\n";
    }
  }
  const auto mill = document.MillSetup();
  // The milling-setup line appears only when that setup has stations.
  if (mill->Stations()->Count() > 0)
    out << L"Milling setup: interface size " << mill->InterfaceSize() << L", " << mill->Stations()->Count()
        << L" stations\n";
}

void print_simulation(std::wostream& out, IDocument& document) {
  const auto machine = document.Simulation()->Machine();
  // Without a simulated machine the whole section, heading included, is left out.
  if (!machine) return;
  out << L"Simulation:\n";
  const auto tools = machine->Tools();
  for (long i = 1; i <= tools->Count(); ++i) {
    const auto t = tools->Item(i);
    out << L"  tool " << quoted(t->Name()) << L", step " << number(t->StepValue()) << L"\n";
    out << L"    cutting profile:\n";
    print_profile(out, t.query<ISimCuttingTool>()->CuttingProfile(), L"      ");
    // Parts and holders share one loop: each pair carries the label printed before every item and
    // its collection, parts first.
    for (const auto& [label, parts] : {std::pair{L"part", t->Parts()}, std::pair{L"holder", t->Holders()}}) {
      for (long p = 1; p <= parts->Count(); ++p) {
        const auto part = parts->Item(p);
        out << L"    " << label << L" " << quoted(part->Name()) << L", colour " << part->Color() << L", transparency "
            << part->Transparency() << L", step " << number(part->StepValue()) << L":\n";
        print_profile(out, part->Profile(), L"      ");
      }
    }
  }
  const auto solids = machine->Solids();
  for (long i = 1; i <= solids->Count(); ++i) {
    const auto s = solids->Item(i);
    out << L"  solid " << quoted(s->Name()) << L" placed";
    for (double v : s->Placement()) out << L" " << number(v);
    out << L"\n";
  }
  const auto turrets = machine->Turrets();
  for (long i = 1; i <= turrets->Count(); ++i)
    out << L"  turret " << quoted(turrets->Item(i)->Name()) << L" at " << point_text(*turrets->Item(i)->Origin())
        << L"\n";
}

void print_knowledge_base(std::wostream& out, const std::filesystem::path& file) {
  // exists() with an error_code reports a filesystem error as a missing file instead of throwing,
  // so the section is skipped.
  std::error_code ignored;
  if (file.empty() || !std::filesystem::exists(file, ignored)) return;
  // CLSID_KnowledgeBase works over the running application's knowledge-base file; `file` only
  // decides whether the section is printed and the name in its heading.
  const auto connection = platform::com::create_instance<IKnowledgeBase>(CLSID_KnowledgeBase)->Connection();
  out << L"Knowledge base " << platform::file::path_to_text(file) << L":\n";
  for (const std::wstring_view table : knowledge_base_tables) {
    // The counter tells nothing about the content; the tools' parameters, a score of rows for each
    // tool, would bury the rest.
    if (table == L"tblIdentifierSequence" || table == L"tblCuttingToolParameter") continue;
    const auto rows = platform::ado::Recordset::create();
    rows->Open(L"SELECT * FROM " + std::wstring(table), connection);
    // Each row becomes one line, the table's name then every field in column order; ADO field
    // positions start at 0, unlike the host's collections.
    while (!rows->IsEOF()) {
      const auto fields = rows->GetFields();
      out << L"  " << table << L":";
      for (long f = 0; f < fields->Count(); ++f) out << L" " << value_text(fields->GetItem(f)->GetValue());
      out << L"\n";
      rows->MoveNext();
    }
  }
}

void print_menu(std::wostream& out, IMenu& menu, const std::wstring& path) {
  // The first entry follows a space, the rest follow commas; a separator shows as "----".
  out << L"  " << path << L":";
  for (long i = 1; i <= menu.Count(); ++i) {
    const auto entry = menu.Item(i);
    out << (i == 1 ? L" " : L", ");
    if (entry->Kind() == menu_separator) out << L"----";
    else out << entry->Caption();
    // Only ids of 1000 and above are shown, so the 0 of separators and submenus is left out, while
    // ids from AddCommand, 1001 on, appear.
    if (entry->CommandId() >= 1000) out << L" (command " << entry->CommandId() << L")";
  }
  out << L"\n";
  // Submenus follow their parent's whole line, each path extended by " > " and the entry's
  // caption, e.g. "Tools > Add-Ins".
  for (long i = 1; i <= menu.Count(); ++i)
    if (const auto sub = menu.Item(i)->SubMenu()) print_menu(out, *sub, path + L" > " + menu.Item(i)->Caption());
}

void print_menus_and_toolbars(std::wostream& out, IApplication& application) {
  out << L"Menus:\n";
  const auto bar = application.MenuBar();
  for (long i = 1; i <= bar->Count(); ++i) print_menu(out, *bar->Item(i), bar->Item(i)->Caption());
  out << L"Toolbars:\n";
  const auto toolbars = application.Toolbars();
  for (long i = 1; i <= toolbars->Count(); ++i) {
    const auto t = toolbars->Item(i);
    out << L"  " << quoted(t->Name()) << (t->Visible() ? L" shown" : L" hidden") << L", left " << t->Left() << L", top "
        << t->Top() << L", docking " << t->DockingPosition() << L"\n";
    for (long b = 1; b <= t->Count(); ++b) {
      const auto button = t->Button(b);
      out << L"    " << quoted(button->Caption()) << L" (command " << button->CommandId() << L")"
          << (button->Visible() ? L"" : L" hidden") << L", tip " << quoted(button->ScreenTip()) << L", help "
          << quoted(button->HelpString()) << L", bitmaps " << quoted(button->SmallBitmap()) << L" "
          << quoted(button->LargeBitmap()) << L"\n";
    }
  }
}

}  // namespace

std::wstring report(IApplication& application, const std::filesystem::path& knowledge_base) {
  std::wostringstream out;
  // Without an open document only the notice below stands in for the document sections; the
  // knowledge base and menus follow either way.
  if (const auto document = application.ActiveDocument()) {
    out << L"Document " << quoted(document->Name()) << L": "
        << (document->UnitCode() == unit_inch ? L"inch" : L"millimetre") << L", "
        << (document->MachineType() == machine_lathe ? L"lathe" : L"milling machine") << L"\n";
    if (document->CustomProperties()->Count() > 0) {
      out << L"Document custom properties:\n";
      print_properties(out, *document->CustomProperties(), L"  ");
    }
    print_tools(out, *document);
    const auto operations = document->Operations();
    for (long i = 1; i <= operations->Count(); ++i) {
      const auto o = operations->Item(i);
      // An operation's tool is its technology's "ToolID" item, so a string ToolID appears quoted.
      out << L"Operation " << quoted(o->Name()) << L": tool " << value_text(o->Technology()->Item(L"ToolID")->Value())
          << L", " << number(o->OperatingTime()) << L" min\n";
    }
    print_setups(out, *document);
    print_simulation(out, *document);
  } else {
    out << L"No document is open.\n";
  }
  print_knowledge_base(out, knowledge_base);
  print_menus_and_toolbars(out, application);
  return out.str();
}

}  // namespace host::camhost
