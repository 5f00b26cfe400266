#pragma once
// The knowledge-base rows the add-in finds by name (or by their keys) and adds when they are
// missing. Each look-up fills in the record's identifier: from the row found, or through the
// knowledge base's add operation. Every text reaches its statement as a bound parameter, so a name
// with an apostrophe is found like any other and no name can change a statement.
#include <string>
#include <vector>

#include "host/interfaces/knowledge_base.h"

namespace addin::kb {

using host::IKnowledgeBase;

// By name.
void find_or_add_standard(IKnowledgeBase& kb, host::StandardRecord& standard);
// By name and standard.
void find_or_add_part_material(IKnowledgeBase& kb, host::PartMaterialRecord& material);
// By name and standard.
void find_or_add_class(IKnowledgeBase& kb, host::NamedItemRecord& material_class);
// By name alone, whatever its standard.
void find_or_add_condition(IKnowledgeBase& kb, host::NamedItemRecord& condition);
// By class, condition and standard.
void find_or_add_group(IKnowledgeBase& kb, host::PartMaterialGroupRecord& group);
// By name alone.
void find_or_add_operation(IKnowledgeBase& kb, host::NamedItemRecord& operation);
// By name alone.
void find_or_add_cutter_material(IKnowledgeBase& kb, host::NamedItemRecord& cutter_material);
// By name.
void find_or_add_cutting_tool_group(IKnowledgeBase& kb, host::NamedItemRecord& group);

// Links the material to the group. A link that exists already is refused by the knowledge base,
// and that refusal, like any failure of the link, is ignored.
void link_material_to_group(IKnowledgeBase& kb, const std::wstring& group_id, const std::wstring& standard_id,
                            const std::wstring& material_id) noexcept;

// The identifiers of the speed-and-feed rows of the record's operation, group, cutter material and
// standard, in the order the knowledge base gave them out (by identifier, numerically), so that
// the n-th row of a key stays the n-th row from one import to the next.
std::vector<std::wstring> speed_feed_rows(IKnowledgeBase& kb, const host::SpeedFeedRecord& key);

}  // namespace addin::kb
