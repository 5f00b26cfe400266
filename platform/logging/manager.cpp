/*
 * Keeps logs in a name-keyed map, together with the modifiers and writers given for "*", so that
 * logs created later receive them too. Before mark_set_up, submit queues each finished message
 * with its log and time in a bounded cache; when the cache is full it drops the oldest message and
 * counts the loss against that message's log. mark_set_up replays the cache through the modifiers
 * and writers configured at that moment, and afterwards submit hands each message straight to
 * deliver. Every change to logs, settings and the cache runs under one mutex. manager_override can
 * swap in another manager, which is the one current_manager returns.
 */
#include <algorithm>

#include "platform/logging/logging.h"

namespace platform::logging {
namespace {

constexpr std::string_view every_log = "*";

}  // namespace

manager::manager(clock now, std::size_t cache_limit) : now_(std::move(now)), cache_limit_(cache_limit) {}

manager::~manager() = default;

log& manager::get(std::string_view name) {
  std::lock_guard lock(mutex_);
  return find_or_create(name);
}

// Callers hold mutex_. A new log first receives every "*" modifier and writer in the order they
// were added, so it matches logs that already existed when they were configured.
log& manager::find_or_create(std::string_view name) {
  if (auto found = logs_.find(name); found != logs_.end()) return *found->second;
  auto created = std::unique_ptr<log>(new log(*this, std::string(name)));
  for (const auto& entry : modifiers_for_all_) add_modifier_to(*created, entry);
  for (const auto& destination : writers_for_all_) add_writer_to(*created, destination);
  return *logs_.emplace(std::string(name), std::move(created)).first->second;
}

void manager::add_modifier(std::string_view spec, std::string name, int order, modifier apply) {
  std::lock_guard lock(mutex_);
  const log::named_modifier entry{std::move(name), order, std::move(apply)};
  // A named spec creates that log if needed and changes only it; nothing is kept for logs created
  // later.
  if (spec != every_log) {
    add_modifier_to(find_or_create(spec), entry);
    return;
  }
  modifiers_for_all_.push_back(entry);
  for (auto& [log_name, target] : logs_) add_modifier_to(*target, entry);
}

void manager::add_modifier_to(log& target, const log::named_modifier& entry) {
  // After every modifier of the same index, so equal indexes keep the order they were added in.
  const auto place = std::upper_bound(target.modifiers_.begin(), target.modifiers_.end(), entry.order,
                                      [](int order, const auto& existing) { return order < existing.order; });
  target.modifiers_.insert(place, entry);
}

void manager::remove_modifier(std::string_view log_name, std::string_view modifier_name) {
  std::lock_guard lock(mutex_);
  // The "*" list stays unchanged, so logs created later still get a modifier of this name.
  std::erase_if(find_or_create(log_name).modifiers_, [&](const auto& entry) { return entry.name == modifier_name; });
}

void manager::add_writer(std::string_view spec, std::shared_ptr<writer> destination) {
  std::lock_guard lock(mutex_);
  if (spec != every_log) {
    add_writer_to(find_or_create(spec), destination);
    return;
  }
  writers_for_all_.push_back(destination);
  for (auto& [log_name, target] : logs_) add_writer_to(*target, destination);
}

void manager::add_writer_to(log& target, const std::shared_ptr<writer>& destination) {
  target.writers_.push_back(destination);
  // writers_ only grows, so once this flag is set it stays true, and line() keeps yielding lines
  // for this log after set-up.
  target.has_writers_ = true;
}

void manager::mark_set_up() {
  std::lock_guard lock(mutex_);
  // A second call does nothing, because the cache was emptied by the first.
  if (set_up_) return;
  set_up_ = true;
  // The loss notices take the time of the oldest surviving cached message; when the cache is
  // empty, they take the current time.
  const local_time notice_time = cache_.empty() ? now_() : cache_.front().time;
  for (auto& [name, source] : logs_) {
    if (source->dropped_from_cache_ == 0) continue;
    const std::size_t count = source->dropped_from_cache_;
    // For example, three losses from "app" give "3 earlier messages were dropped before logging
    // was set up". The notice passes through that log's modifiers and writers like any other
    // message and goes out before every cached one.
    deliver(*source,
            std::to_string(count) + (count == 1 ? " earlier message was" : " earlier messages were") +
                " dropped before logging was set up",
            notice_time);
    source->dropped_from_cache_ = 0;
  }
  // Cached messages go out in submission order, each with its own time, through the configuration
  // in force now rather than the one at logging time.
  for (auto& message : cache_) deliver(*message.source, std::move(message.text), message.time);
  cache_.clear();
}

void manager::submit(log& source, std::string text, local_time time) {
  std::lock_guard lock(mutex_);
  if (set_up_) {
    deliver(source, std::move(text), time);
    return;
  }
  cache_.push_back({&source, std::move(text), time});
  // The oldest give way, so a program that never sets its logging up stays bounded.
  while (cache_.size() > cache_limit_) {
    ++cache_.front().source->dropped_from_cache_;
    cache_.pop_front();
  }
}

// Callers hold mutex_, so writers never receive two messages at once. A modifier or writer that
// calls back into this manager would block on the mutex.
void manager::deliver(log& source, std::string text, local_time time) {
  try {
    const message_context context{source.name_, time};
    // Each modifier sees the text the previous one left. A throw from any of them stops the
    // message before any writer gets it.
    for (const auto& entry : source.modifiers_) entry.apply(text, context);
  } catch (...) {
    return;  // a message that cannot be laid out is lost
  }
  for (const auto& destination : source.writers_) {
    try {
      destination->write(text);
    } catch (...) {
      // this writer loses the message; the others still get it
    }
  }
}

manager& default_manager() {
  // The function-local static is created on the first call, and that creation is thread-safe.
  static manager* const instance = new manager();
  return *instance;
}

namespace {

// The override slot is a plain static pointer, read and written without any lock.
manager*& manager_in_force() {
  static manager* replacement = nullptr;
  return replacement;
}

}  // namespace

manager& current_manager() {
  manager* replacement = manager_in_force();
  return replacement ? *replacement : default_manager();
}

// The constructor saves the manager in force so the destructor can restore it. Nested overrides
// therefore have to end in reverse order, as scopes do.
manager_override::manager_override(manager& replacement) : previous_(manager_in_force()) {
  manager_in_force() = &replacement;
}

manager_override::~manager_override() { manager_in_force() = previous_; }

}  // namespace platform::logging
