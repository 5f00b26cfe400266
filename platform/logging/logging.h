#pragma once
// A small logging kit. Named logs are created on first use through a manager. A statement
// composes one message through a line object; modifiers lay the message out (prefixes, line end)
// in the order of their index, and writers receive the result. Until the program marks its
// logging as set up, messages wait in a bounded cache, so lines logged before the options were
// read still reach the file that the options name.
//
//   if (auto line = manager.get("app").line()) line << "Started as: " << command_line;
//
// Logging never throws into the caller: failures while composing, laying out or writing a
// message lose that message (or that writer's copy of it) and nothing else.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform::logging {

// --- Time ---------------------------------------------------------------------------------------
// Wall-clock time in the machine's time zone, to the second.
using local_time = std::chrono::local_seconds;
using clock = std::function<local_time()>;
local_time local_now();

// --- Modifiers ----------------------------------------------------------------------------------
// What a modifier may know of a message besides its text.
struct message_context {
  std::string_view log_name;
  local_time time;  // when the statement ran, also for messages that waited in the cache
};

// Changes the text of one message in place.
using modifier = std::function<void(std::string& text, const message_context& context)>;

// "[" log name "] " in front.
modifier name_prefix();
// A line feed at the end, unless the text is empty or already ends with one.
modifier line_end();
// The message's time in front, written by `format`: $yyyy, $yy, $MM, $dd, $hh (00-23), $mm and
// $ss stand for the fields of the time, everything else is copied.
modifier time_prefix(std::string format);
inline constexpr std::string_view standard_time_format = "$dd.$MM.$yyyy $hh:$mm:$ss ";

// --- Writers ------------------------------------------------------------------------------------
// Receives finished messages. A writer may throw; the kit swallows it.
class writer {
 public:
  virtual ~writer() = default;
  virtual void write(std::string_view message) = 0;
};

// Opens the file for appending for every message, writes the bytes unchanged and closes it, so
// the file grows across runs and is never held open. A file that cannot be opened loses the
// message silently.
class append_file_writer : public writer {
 public:
  explicit append_file_writer(std::filesystem::path file) : file_(std::move(file)) {}
  void write(std::string_view message) override;

 private:
  std::filesystem::path file_;
};

// Writes to a stream the caller keeps alive, flushing after every message.
class stream_writer : public writer {
 public:
  explicit stream_writer(std::ostream& out) : out_(out) {}
  void write(std::string_view message) override;

 private:
  std::ostream& out_;
};

// Keeps every message, for tests.
class recording_writer : public writer {
 public:
  void write(std::string_view message) override { messages_.emplace_back(message); }
  const std::vector<std::string>& messages() const noexcept { return messages_; }

 private:
  std::vector<std::string> messages_;
};

// --- Logs ---------------------------------------------------------------------------------------
class manager;
class log;

// One message in the making. It is empty (false) when nothing would receive the message; then
// every << is skipped, so the caller composes no text. The message goes to the kit when the
// object is destroyed, normally at the end of the statement.
class log_line {
 public:
  log_line(log_line&& other) noexcept = default;
  log_line& operator=(log_line&&) = delete;
  ~log_line();

  explicit operator bool() const noexcept { return stream_ != nullptr; }

  template <class t_type>
  log_line& operator<<(const t_type& value) noexcept {
    if (stream_) {
      try {
        *stream_ << value;
      } catch (...) {
        stream_.reset();  // a message that failed to compose is lost as a whole
      }
    }
    return *this;
  }
  log_line& operator<<(std::ostream& (*manipulator)(std::ostream&)) noexcept;

  // The stream that composes the message, for helpers that write into a std::ostream. On an empty
  // line it is a stream that discards what it gets.
  std::ostream& stream();

 private:
  friend class log;
  log_line() = default;
  log_line(log& target, local_time time);

  log* log_ = nullptr;
  local_time time_{};
  std::unique_ptr<std::ostringstream> stream_;
  std::unique_ptr<std::ostream> discard_;
};

// A named log, owned by its manager and valid as long as the manager lives.
class log {
 public:
  log(const log&) = delete;
  log& operator=(const log&) = delete;

  const std::string& name() const noexcept { return name_; }
  // Empty when the log is switched off, or when logging is set up and the log has no writer.
  log_line line();
  // Logs start switched on.
  void enable(bool on) noexcept { enabled_ = on; }
  bool enabled() const noexcept { return enabled_; }

 private:
  friend class manager;
  friend class log_line;
  struct named_modifier {
    std::string name;
    int order;
    modifier apply;
  };

  log(manager& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

  manager& owner_;
  const std::string name_;
  std::atomic<bool> enabled_{true};
  std::atomic<bool> has_writers_{false};
  // Guarded by the manager's mutex.
  std::vector<named_modifier> modifiers_;  // ascending order index; equal indexes as added
  std::vector<std::shared_ptr<writer>> writers_;
  std::size_t dropped_from_cache_ = 0;
};

// Owns the logs and their settings. Where a setting names its logs, "*" means every log, present and future,
// and any other text the one log of that name (created if it does not exist yet).
class manager {
 public:
  static constexpr std::size_t default_cache_limit = 10000;

  explicit manager(clock now = local_now, std::size_t cache_limit = default_cache_limit);
  manager(const manager&) = delete;
  manager& operator=(const manager&) = delete;
  ~manager();

  // The log of that name, created on first use.
  log& get(std::string_view name);

  void add_modifier(std::string_view spec, std::string name, int order, modifier apply);
  // Removes every modifier of that name from one log only.
  void remove_modifier(std::string_view log_name, std::string_view modifier_name);
  void add_writer(std::string_view spec, std::shared_ptr<writer> destination);

  // Ends the caching: the cached messages go out in their order through the modifiers and
  // writers configured now, and every later message goes out at once. When the cache overflowed,
  // each log that lost messages first gets one line saying how many.
  void mark_set_up();
  bool is_set_up() const noexcept { return set_up_; }

 private:
  friend class log;
  friend class log_line;
  struct cached_message {
    log* source;
    std::string text;
    local_time time;
  };

  bool wants_messages(const log& source) const noexcept { return !set_up_ || source.has_writers_; }
  void submit(log& source, std::string text, local_time time);
  // The callers below hold mutex_.
  log& find_or_create(std::string_view name);
  void add_modifier_to(log& target, const log::named_modifier& entry);
  void add_writer_to(log& target, const std::shared_ptr<writer>& destination);
  void deliver(log& source, std::string text, local_time time);

  const clock now_;
  const std::size_t cache_limit_;
  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<log>, std::less<>> logs_;
  std::vector<log::named_modifier> modifiers_for_all_;
  std::vector<std::shared_ptr<writer>> writers_for_all_;
  std::atomic<bool> set_up_{false};
  std::deque<cached_message> cache_;
};

// The process-wide manager. It is never destroyed, so objects may still log from their
// destructors while the program exits.
manager& default_manager();

// The manager the program's logs live in: the process-wide one, unless a test put another in place.
manager& current_manager();

// Makes `replacement` the current manager until the end of the scope; scopes nest.
class manager_override {
 public:
  explicit manager_override(manager& replacement);
  ~manager_override();
  manager_override(const manager_override&) = delete;
  manager_override& operator=(const manager_override&) = delete;

 private:
  manager* previous_;
};

}  // namespace platform::logging
