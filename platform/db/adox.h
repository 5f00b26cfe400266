#pragma once
// ADOX's catalogue over an open ADO connection: the tables of the database with their type
// ("TABLE", "VIEW", "SYSTEM TABLE", "LINK", "PASS-THROUGH") and, for linked tables, the Jet link
// properties ("Jet OLEDB:Link Provider String", "Jet OLEDB:Link Datasource",
// "Jet OLEDB:Remote Table Name", "Jet OLEDB:Create Link").
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/ado.h"

namespace platform::adox {

class Property {
 public:
  Property(std::wstring name, _variant_t value) : name_(std::move(name)), value_(std::move(value)) {}
  const std::wstring& Name() const noexcept { return name_; }
  const _variant_t& GetValue() const noexcept { return value_; }

 private:
  std::wstring name_;
  _variant_t value_;
};
using PropertyPtr = std::shared_ptr<Property>;

class Properties {
 public:
  explicit Properties(std::vector<PropertyPtr> items) : items_(std::move(items)) {}
  long Count() const noexcept { return static_cast<long>(items_.size()); }
  PropertyPtr GetItem(std::wstring_view name) const;  // raises 0x800A0CC1 for an unknown name
  PropertyPtr GetItem(long index) const;

 private:
  std::vector<PropertyPtr> items_;
};
using PropertiesPtr = std::shared_ptr<Properties>;

class Table {
 public:
  Table(std::wstring name, std::wstring type, PropertiesPtr properties)
      : name_(std::move(name)), type_(std::move(type)), properties_(std::move(properties)) {}
  const std::wstring& Name() const noexcept { return name_; }
  const std::wstring& Type() const noexcept { return type_; }
  PropertiesPtr GetProperties() const noexcept { return properties_; }

 private:
  std::wstring name_;
  std::wstring type_;
  PropertiesPtr properties_;
};
using TablePtr = std::shared_ptr<Table>;

class Tables {
 public:
  explicit Tables(std::vector<TablePtr> items) : items_(std::move(items)) {}
  long Count() const noexcept { return static_cast<long>(items_.size()); }
  TablePtr GetItem(std::wstring_view name) const;  // without regard to case; raises 0x800A0CC1
  TablePtr GetItem(long index) const;

 private:
  std::vector<TablePtr> items_;
};
using TablesPtr = std::shared_ptr<Tables>;

class Catalog {
 public:
  static std::shared_ptr<Catalog> create() { return std::make_shared<Catalog>(); }
  void PutActiveConnection(const ado::ConnectionPtr& connection);
  // The tables as they are when asked for.
  TablesPtr GetTables() const;

 private:
  ado::ConnectionPtr connection_;
};
using CatalogPtr = std::shared_ptr<Catalog>;

}  // namespace platform::adox
