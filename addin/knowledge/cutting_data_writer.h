#pragma once
// The knowledge-base rows of the cutting-data records of one import, one record at a time.
#include <array>
#include <boost/container_hash/hash.hpp>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "addin/knowledge/cutting_data_file.h"
#include "host/interfaces/knowledge_base.h"

namespace addin {

class cutting_data_writer {
 public:
  explicit cutting_data_writer(host::com_ptr<host::IKnowledgeBase> kb) : kb_(std::move(kb)) {}

  // Finds or adds the record's standard, part material, class, condition and group, links the
  // material to the group, finds or adds its operation and its cutter material (named by the
  // tool's number), and writes its speed-and-feed row: the n-th record of this import with the
  // same operation, group, cutter material and standard overwrites the n-th stored row of those
  // keys, or adds a row when there are fewer, so importing a file again changes rows, never adds
  // them. All of it in one transaction: a record that fails leaves nothing of itself.
  // Gives the identifier of the record's cutter material.
  std::wstring write(const cutting_data_record& record);

 private:
  // Operation, group, cutter material, standard.
  using speed_feed_key = std::array<std::wstring, 4>;

  host::com_ptr<host::IKnowledgeBase> kb_;
  std::unordered_map<speed_feed_key, std::size_t, boost::hash<speed_feed_key>> occurrences_;
};

}  // namespace addin
