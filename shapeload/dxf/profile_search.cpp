// Chaining loose entities into profiles. Phase 1 gathers the ends of every line and arc into nodes
// (places where ends meet within the tolerance); phase 2 walks from node to node, taking one entity
// at a time, until every node is used up.
#include <memory>
#include <vector>

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_utility.h"

namespace shapeload {
namespace {

constexpr int start_flag = 1;
constexpr int end_flag = 2;

// One entity end at a node: flag 1 when the entity's start lies there, 2 for its end.
struct NodePointEntity {
  std::shared_ptr<IDxfEntity> DxfEntity;
  int flag;
};

// A place where entity ends meet. Its point is that of the first end that made the node; the
// entries are kept in the order they were added.
struct NodePoint {
  std::shared_ptr<GeomPoint> Point;
  std::vector<NodePointEntity> entries;
};

// The nodes in the order they were made. Linear searches keep the rule that the first node in list
// order wins; shape files hold few entities.
using node_list = std::vector<std::unique_ptr<NodePoint>>;

// The start and end of a line or arc that takes part in the search; none for the others.
bool chainable_ends(const DxfUtility& utility, const IDxfEntity& entity, std::shared_ptr<GeomPoint>& start,
                    std::shared_ptr<GeomPoint>& end) {
  if (entity.EntityType() == dxf_entity_type::line) {
    const auto& line = static_cast<const DxfLine&>(entity);
    if (!(line.Length() > 0)) return false;
    start = line.StartPoint();
    end = line.EndPoint();
    return true;
  }
  if (entity.EntityType() == dxf_entity_type::arc) {
    if (!(static_cast<const DxfArc&>(entity).Length() > 0)) return false;
    const auto points = utility.GetEntityWCSPoints(entity);
    start = points[1];
    end = points[2];
    return true;
  }
  return false;
}

void add_ends(node_list& nodes, const std::shared_ptr<IDxfEntity>& entity, const std::shared_ptr<GeomPoint>& start,
              const std::shared_ptr<GeomPoint>& end, double tolerance) {
  bool start_placed = false;
  bool end_placed = false;
  for (const auto& node : nodes) {
    if (!start_placed && node->Point->IsSame(start, tolerance)) {
      node->entries.push_back({entity, start_flag});
      start_placed = true;
    }
    if (!end_placed && node->Point->IsSame(end, tolerance)) {
      node->entries.push_back({entity, end_flag});
      end_placed = true;
    }
  }
  // The new start node is not offered to the end: the first entity always makes two nodes.
  if (!start_placed) nodes.push_back(std::make_unique<NodePoint>(NodePoint{start->Clone(), {{entity, start_flag}}}));
  if (!end_placed) nodes.push_back(std::make_unique<NodePoint>(NodePoint{end->Clone(), {{entity, end_flag}}}));
}

// Removes the first entry, in node order and then entry order, that refers to this very entity
// with this flag, and returns its node, which stays in the list even when empty; none when no
// entry matches.
NodePoint* TakeEntityEnd(node_list& nodes, const IDxfEntity* entity, int flag) {
  for (const auto& node : nodes)
    for (auto it = node->entries.begin(); it != node->entries.end(); ++it)
      if (it->DxfEntity.get() == entity && it->flag == flag) {
        node->entries.erase(it);
        return node.get();
      }
  return nullptr;
}

void remove_node(node_list& nodes, const NodePoint* node) {
  for (auto it = nodes.begin(); it != nodes.end(); ++it)
    if (it->get() == node) {
      nodes.erase(it);
      return;
    }
}

// The first node with a free end (exactly one entry), else the first node.
NodePoint* start_node(const node_list& nodes) {
  for (const auto& node : nodes)
    if (node->entries.size() == 1) return node.get();
  return nodes.front().get();
}

// Walks from `node`, taking an entry, reversing its entity when it was entered at its end, and
// going on at the node of its other end. Returns the profile it made, or none.
std::shared_ptr<DxfProfile> walk(const DxfUtility& utility, node_list& nodes, NodePoint* node,
                                 std::vector<std::shared_ptr<DxfProfile>>& profiles) {
  std::shared_ptr<DxfProfile> profile;
  while (true) {
    if (node->entries.empty()) {
      remove_node(nodes, node);
      return profile;
    }
    const NodePointEntity entry = node->entries.front();
    node->entries.erase(node->entries.begin());
    if (node->entries.empty()) remove_node(nodes, node);
    NodePoint* next = TakeEntityEnd(nodes, entry.DxfEntity.get(), entry.flag == start_flag ? end_flag : start_flag);
    if (!next) return profile;
    if (entry.flag == end_flag) utility.Reverse(*entry.DxfEntity);
    if (!profile) {
      profile = std::make_shared<DxfProfile>();
      profiles.push_back(profile);
    }
    profile->Entities()->AddEntity(entry.DxfEntity);
    node = next;
  }
}

}  // namespace

std::vector<std::shared_ptr<DxfProfile>> DxfUtility::SearchForProfiles(const DxfEntities& entities,
                                                                       double tolerance) const {
  std::vector<std::shared_ptr<DxfProfile>> profiles;
  node_list nodes;
  for (const auto& entity : entities) {
    if (entity->EntityType() == dxf_entity_type::circle) {
      auto profile = std::make_shared<DxfProfile>();
      profile->set_is_closed(true);
      profile->Entities()->AddEntity(entity);
      profiles.push_back(std::move(profile));
      continue;
    }
    std::shared_ptr<GeomPoint> start, end;
    if (chainable_ends(*this, *entity, start, end)) add_ends(nodes, entity, start, end, tolerance);
  }

  if (nodes.size() < 2) return profiles;
  while (!nodes.empty()) {
    const auto profile = walk(*this, nodes, start_node(nodes), profiles);
    if (profile && profile->Entities()->Count() >= 2) {
      const auto& chain = *profile->Entities();
      const auto first = ExtremityPoint(*chain.Item(1), start_flag);
      const auto last = ExtremityPoint(*chain.Item(chain.Count()), end_flag);
      if (first && first->IsSame(last, tolerance)) profile->set_is_closed(true);
    }
  }
  return profiles;
}

}  // namespace shapeload
