/*
 * Turns one cutting-data record into knowledge-base rows, resolving every lookup through the kb
 * helpers inside one transaction. A count per speed-and-feed key, kept for the writer's lifetime,
 * pairs the repeated records of an import with the stored rows in order.
 */
#include "addin/knowledge/cutting_data_writer.h"

#include "addin/knowledge/kb_lookups.h"
#include "platform/db/transaction_scope.h"

namespace addin {
namespace {

// A fresh row for every record: the unit system the record does not use stays 0.
host::SpeedFeedRecord speed_feed_row(const cutting_data_record& record) {
  host::SpeedFeedRecord row;
  // Only the exact text "metric" picks the metric columns; "Metric" or "metric " fill the inch
  // columns.
  if (record.units == L"metric") {
    row.MetricDiameter = record.diameter;
    row.MetricDepth = record.depth;
    row.MetricFeedPerFlute = record.feed_per_flute;
    row.MetricCuttingSpeed = record.cutting_speed;
  } else {
    row.InchDiameter = record.diameter;
    row.InchDepth = record.depth;
    row.InchFeedPerFlute = record.feed_per_flute;
    row.InchCuttingSpeed = record.cutting_speed;
  }
  row.Comment = record.comment;
  row.Factor = 1;
  return row;
}

}  // namespace

std::wstring cutting_data_writer::write(const cutting_data_record& record) {
  host::IKnowledgeBase& kb = *kb_;
  // Every lookup, link and row write below runs before commit, so an exception from any of them
  // ends the method with the commit skipped.
  platform::db::transaction_scope transaction(kb.Connection()->open_session());

  host::StandardRecord standard{record.standard, L""};
  kb::find_or_add_standard(kb, standard);
  // The identifier that find_or_add_standard left in the record keys every lookup that follows.
  const std::wstring& standard_id = standard.Identifier;

  host::PartMaterialRecord material{material_name(record.mat1, record.mat2, record.mat3), L"", standard_id, 0};
  kb::find_or_add_part_material(kb, material);
  host::NamedItemRecord material_class{record.esprit_class, L"", standard_id};
  kb::find_or_add_class(kb, material_class);
  host::NamedItemRecord condition{record.esprit_condition, L"", standard_id};
  kb::find_or_add_condition(kb, condition);
  // The group is matched by class, condition and standard; its empty name plays no part in the
  // search.
  host::PartMaterialGroupRecord group{L"", material_class.Identifier, condition.Identifier, standard_id};
  kb::find_or_add_group(kb, group);
  // This call swallows its own failures, so a link that cannot be written never stops the record.
  kb::link_material_to_group(kb, group.Identifier, standard_id, material.Identifier);

  host::NamedItemRecord operation{record.esprit_operation, L"", standard_id};
  kb::find_or_add_operation(kb, operation);
  host::NamedItemRecord cutter_material{record.tool, L"", standard_id};
  kb::find_or_add_cutter_material(kb, cutter_material);

  host::SpeedFeedRecord row = speed_feed_row(record);
  row.StandardIdentifier = standard_id;
  row.CutterMaterialIdentifier = cutter_material.Identifier;
  row.OperationIdentifier = operation.Identifier;
  row.PartMaterialGroupIdentifier = group.Identifier;
  const speed_feed_key key{operation.Identifier, group.Identifier, cutter_material.Identifier, standard_id};
  const std::size_t occurrence = occurrences_[key] + 1;
  const std::vector<std::wstring> stored = kb::speed_feed_rows(kb, row);
  // Example: for the third record of an import with one key, two stored rows mean a new row is
  // added, while five stored rows mean the third of them is updated.
  if (occurrence > stored.size()) {
    row.Identifier = kb.NewIdentifier();
    kb.AddSpeedFeed(row);
  } else {
    row.Identifier = stored[occurrence - 1];
    kb.UpdateSpeedFeed(row);
  }

  transaction.commit();
  // The count advances only after the commit, so a record that failed does not shift the pairing
  // of later records with the same key.
  occurrences_[key] = occurrence;
  return cutter_material.Identifier;
}

}  // namespace addin
