/*
 * Builds the ADOX catalogue from an open ADO connection. GetTables reads the session's catalogue
 * afresh on each call and wraps every entry in a Table with five fixed Jet properties. Properties
 * and Tables look up items by case-insensitive name or by zero-based index, and an unknown item
 * raises item_not_found.
 */
#include "platform/db/adox.h"

#include "platform/db/session.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace platform::adox {
namespace {

using db::face;
using db::fault;

template <class item_type>
std::shared_ptr<item_type> by_name(const std::vector<std::shared_ptr<item_type>>& items, std::wstring_view name) {
  // The first item whose name matches without regard to case wins; a miss raises with the name
  // that was asked for.
  for (const auto& item : items)
    if (text::iequals(item->Name(), name)) return item;
  db::raise(face::ado, fault::item_not_found, name);
}

template <class item_type>
std::shared_ptr<item_type> by_index(const std::vector<std::shared_ptr<item_type>>& items, long index) {
  // Indices count from 0, and any value outside the list raises item_not_found without a name.
  if (index < 0 || index >= static_cast<long>(items.size())) db::raise(face::ado, fault::item_not_found);
  return items[static_cast<std::size_t>(index)];
}

PropertiesPtr table_properties(const db::catalog_entry& entry) {
  const bool linked = entry.link.has_value();
  // For a table that is not linked, Create Link is false and the three link texts are empty. Table
  // Hidden In Access is false for every table.
  std::vector<PropertyPtr> items{
      std::make_shared<Property>(L"Jet OLEDB:Create Link", _variant_t(linked)),
      std::make_shared<Property>(
          L"Jet OLEDB:Link Datasource",
          _variant_t(linked ? platform::file::path_to_text(entry.link->database) : std::wstring())),
      std::make_shared<Property>(L"Jet OLEDB:Link Provider String",
                                 _variant_t(linked ? entry.link->provider_string : std::wstring())),
      std::make_shared<Property>(L"Jet OLEDB:Remote Table Name",
                                 _variant_t(linked ? entry.link->name : std::wstring())),
      std::make_shared<Property>(L"Jet OLEDB:Table Hidden In Access", _variant_t(false)),
  };
  return std::make_shared<Properties>(std::move(items));
}

}  // namespace

PropertyPtr Properties::GetItem(std::wstring_view name) const { return by_name(items_, name); }
PropertyPtr Properties::GetItem(long index) const { return by_index(items_, index); }
TablePtr Tables::GetItem(std::wstring_view name) const { return by_name(items_, name); }
TablePtr Tables::GetItem(long index) const { return by_index(items_, index); }

void Catalog::PutActiveConnection(const ado::ConnectionPtr& connection) {
  if (!connection) db::raise(face::ado, fault::invalid_argument);
  // Called for its check only, so a closed connection raises object_closed and the previous
  // connection stays in place.
  connection->open_session();
  connection_ = connection;
}

TablesPtr Catalog::GetTables() const {
  if (!connection_) db::raise(face::ado, fault::object_closed);
  std::vector<TablePtr> tables;
  // Each call asks the session again, so the result reflects tables created or dropped since the
  // last call.
  for (const auto& entry : connection_->open_session()->catalog())
    tables.push_back(std::make_shared<Table>(entry.name, entry.type, table_properties(entry)));
  return std::make_shared<Tables>(std::move(tables));
}

}  // namespace platform::adox
