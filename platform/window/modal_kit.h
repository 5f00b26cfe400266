#pragma once
// The modal window kit that the programs' presenters run their windows through. A presenter never
// creates a window: it asks the kit to run its window, and the kit binds a view to the presenter,
// starts it and runs the window until the presenter ends it. Which view shows a presenter of which
// type the program tells its kit once, when it makes it: Qt dialogs on a display
// (qt_modal_kit.h), views kept in memory without one (headless_modal_kit here), views that record
// and play the user in tests.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace platform::window {

// What the kit needs of a presenter besides the view it binds to it (each presenter type has its
// own attach(view)).
class modal_presenter {
 public:
  virtual ~modal_presenter() = default;
  // Sets the bound view up and starts the window's work; false when that already ended the window
  // (a step failed, or the window did all there was to do, as a start with a mode or quiet mode).
  virtual bool start() = 0;
  // Ends the window as its Cancel does, where no person can answer it.
  virtual void cancel() = 0;
  // What a note calls the window ("tool search").
  virtual std::string window_name() const = 0;
  // Once its start has left the window open: what it waits for a person to give, for the note that
  // says why it counts as cancelled ("the NC program is empty"); empty when it waits for nothing
  // more than a confirmation.
  virtual std::string waiting_for() const { return {}; }
};

// The system's open-file dialog: the file must exist, no read-only box, one filter.
struct open_file_request {
  std::wstring title;
  std::wstring filter;     // "*.tls"
  std::wstring file_name;  // the name the dialog starts with
  std::wstring initial_directory;
};

class modal_kit {
 public:
  virtual ~modal_kit() = default;

  // Whether windows can appear on a screen at all.
  virtual bool can_show_windows() const = 0;

  // Runs the presenter's window modally and returns how it ended: the code the window ended with
  // (IDOK, IDCANCEL ...), or IDCANCEL when it ended at its start or was not shown.
  virtual int run(modal_presenter& presenter) = 0;

  // The chosen file, or nothing when the dialog was cancelled.
  virtual std::optional<std::filesystem::path> choose_file_to_open(const open_file_request& request) = 0;
};

// One maker of views per presenter type, the part of a kit its program fills in. A maker makes
// the view for a presenter of exactly that type and attaches the presenter to it.
template <class made_type, class... argument_types>
class view_makers {
 public:
  using maker = std::function<made_type(modal_presenter&, argument_types...)>;

  template <class presenter_type>
  void add(std::function<made_type(presenter_type&, argument_types...)> make) {
    makers_[typeid(presenter_type)] = [make = std::move(make)](modal_presenter& presenter,
                                                               argument_types... arguments) {
      return make(static_cast<presenter_type&>(presenter), arguments...);
    };
  }
  const maker* find(const modal_presenter& presenter) const {
    const auto found = makers_.find(typeid(presenter));
    return found == makers_.end() ? nullptr : &found->second;
  }
  made_type make(modal_presenter& presenter, argument_types... arguments) const {
    if (const maker* found = find(presenter)) return (*found)(presenter, arguments...);
    throw std::logic_error("the window kit has no view for the window \"" + presenter.window_name() + "\"");
  }

 private:
  std::map<std::type_index, maker> makers_;
};

// Where no window can be shown (no display, QM_HEADLESS). A presenter type with a view kept in
// memory is started there, so a window that does its work at its start still does it; any window
// still open then, and every window without such a view, counts as cancelled, and so does the file
// dialog. Each says so through `note` ("the tool search is not shown and counts as cancelled"),
// with what a window left open waits for when it says.
class headless_modal_kit final : public modal_kit {
 public:
  explicit headless_modal_kit(std::function<void(const std::string&)> note) : note_(std::move(note)) {}

  // Presenters of this type get a View (default-constructed) kept in memory.
  template <class presenter_type, class view_type>
  void keep_in_memory() {
    in_memory_.add<presenter_type>([](presenter_type& presenter) -> std::shared_ptr<void> {
      auto view = std::make_shared<view_type>();
      presenter.attach(*view);
      return view;
    });
  }

  bool can_show_windows() const override { return false; }
  int run(modal_presenter& presenter) override;
  std::optional<std::filesystem::path> choose_file_to_open(const open_file_request& request) override;

 private:
  std::function<void(const std::string&)> note_;
  view_makers<std::shared_ptr<void>> in_memory_;
};

}  // namespace platform::window
