/*
 * Test doubles for the picker's dialogs. Each recording view stores every value its presenter
 * pushes into public fields and answers the presenter's reads from those same fields, so a test
 * can seed what a user typed or picked and then inspect what was shown. The search and class
 * selector views keep a reference to their presenter and call back into it when a row or tree
 * class is selected, as the real controls do. scripted_kit stands in for the modal window kit: run
 * finds the presenter's dynamic type, attaches a fresh recording view, calls initialize, runs the
 * test's script for that dialog and returns the result the view recorded.
 */
#pragma once
// Views that record what their presenter shows and play what a user does, and a window kit whose
// modal dialogs run a script of the test instead of waiting for a person.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "picker/presenters/class_selector_presenter.h"
#include "picker/presenters/list_picker_presenter.h"
#include "picker/presenters/main_presenter.h"
#include "picker/presenters/tool_search_presenter.h"
#include "platform/window/modal_kit.h"

namespace qmte::testing {

// typed_text returns an empty string for a group nothing was typed into, as an empty edit box
// would.
class recording_main_view : public main_view {
 public:
  void set_group_texts(action_group group, const std::wstring& caption, const std::wstring& label) override {
    captions[group] = caption;
    labels[group] = label;
  }
  std::wstring typed_text(action_group group) const override {
    const auto found = typed.find(group);
    return found == typed.end() ? std::wstring() : found->second;
  }
  void set_typed_text(action_group group, const std::wstring& text) override { typed[group] = text; }
  void arrange_groups(const std::vector<action_group>& groups, bool buttons) override {
    visible = groups;
    show_buttons = buttons;
  }
  void close(int code) override { closed_with = code; }
  void paint_now() override { ++paints; }

  std::map<action_group, std::wstring> captions, labels, typed;
  // Stays empty until arrange_groups is called, so a test can tell "never arranged" from "arranged
  // with no groups".
  std::optional<std::vector<action_group>> visible;
  bool show_buttons = true;
  // Empty when close was never called. scripted_kit::run turns that case into 0.
  std::optional<int> closed_with;
  int paints = 0;
};

class recording_list_view : public list_picker_view {
 public:
  void set_texts(const std::wstring& c, const std::wstring& l, const std::wstring& b) override {
    caption = c;
    label = l;
    search_button = b;
  }
  void set_columns(const std::vector<std::wstring>& headers) override { columns = headers; }
  std::wstring search_text() const override { return search; }
  void set_search_text(const std::wstring& text) override { search = text; }
  // The selection is dropped together with the rows, because a kept index would point into rows
  // that no longer exist.
  void clear_rows() override {
    rows.clear();
    selected.reset();
  }
  void add_row(const std::vector<std::wstring>& cells) override { rows.push_back(cells); }
  // Tests set selected directly to play a user's pick, and the presenter reads it through this
  // method.
  std::optional<std::size_t> selected_row() const override { return selected; }
  void enable_ok(bool enabled) override { ok_enabled = enabled; }
  void end(int result) override { ended_with = result; }

  std::wstring caption, label, search_button, search;
  std::vector<std::wstring> columns;
  std::vector<std::vector<std::wstring>> rows;
  std::optional<std::size_t> selected;
  bool ok_enabled = false;
  std::optional<int> ended_with;
};

class recording_search_view : public tool_search_view {
 public:
  // Only a reference to the presenter is kept, so the presenter must outlive the view; in
  // scripted_kit both live within one run call.
  explicit recording_search_view(tool_search_presenter& presenter) : presenter_(presenter) {}

  void set_texts(const tool_search_texts& t) override { texts = t; }
  void set_dimension_chars(const std::wstring& allowed) override { dimension_chars = allowed; }
  void set_machines(const std::vector<combo_entry>& entries, std::optional<std::size_t> selected) override {
    machines = entries;
    machine = selected;
  }
  std::optional<std::size_t> selected_machine() const override { return machine; }
  void enable_machines(bool enabled) override { machines_enabled = enabled; }
  // Filling the classes resets the selection, so a class can only be selected after the list has
  // been filled.
  void set_classes(const std::vector<combo_entry>& entries, std::size_t recent) override {
    classes = entries;
    recent_count = recent;
    class_index.reset();
  }
  void select_class(std::optional<std::size_t> index) override { class_index = index; }
  std::optional<std::size_t> selected_class() const override { return class_index; }
  void enable_classes(bool enabled) override { classes_enabled = enabled; }
  void write_filters(const tool_search_filters& f) override { filters = f; }
  tool_search_filters read_filters() const override { return filters; }
  void set_busy(bool b) override { busy = b; }
  // A new row count also clears the selected row, because the old index may no longer exist.
  void set_row_count(std::int32_t count) override {
    rows = count;
    selected.reset();
  }
  void show_sort(int column, bool descending) override { sort = {column, descending}; }
  // The list reports a selection of its own as a change.
  void select_row(std::int32_t row) override {
    selected = row;
    presenter_.on_selection_changed();
  }
  std::optional<std::int32_t> selected_row() const override { return selected; }
  void show_drawing(const platform::_variant_t& drawing) override { drawings.push_back(drawing); }
  void enable_search(bool enabled) override { search_enabled = enabled; }
  void enable_ok(bool enabled) override { ok_enabled = enabled; }
  void set_found_count(const std::wstring& text) override { found_count = text; }
  void end(int result) override { ended_with = result; }

  // The user clicks a row.
  void click_row(std::int32_t row) {
    selected = row;
    presenter_.on_selection_changed();
  }

  tool_search_texts texts;
  std::wstring dimension_chars;
  std::vector<combo_entry> machines, classes;
  std::optional<std::size_t> machine, class_index;
  std::size_t recent_count = 0;
  bool machines_enabled = true, classes_enabled = true, busy = false, search_enabled = false, ok_enabled = false;
  tool_search_filters filters;
  // Stays -1 until set_row_count is called, which tells "never filled" apart from an empty result.
  std::int32_t rows = -1;
  std::optional<std::pair<int, bool>> sort;
  std::optional<std::int32_t> selected;
  std::vector<platform::_variant_t> drawings;
  std::wstring found_count;
  std::optional<int> ended_with;

 private:
  tool_search_presenter& presenter_;
};

class recording_selector_view : public class_selector_view {
 public:
  explicit recording_selector_view(class_selector_presenter& presenter) : presenter_(presenter) {}

  void set_texts(const std::wstring& c, const std::wstring& t, const std::wstring& r) override {
    caption = c;
    tree_title = t;
    recent_title = r;
  }
  void set_tree(const std::vector<class_tree_node>& t) override { tree = t; }
  void set_recent(const std::vector<std::wstring>& names) override { recent = names; }
  void select_recent_row(std::size_t row) override { recent_row = row; }
  // Selecting a tree item reports the change, as the tree control does.
  void select_tree_class(std::int32_t nr) override {
    tree_class = nr;
    presenter_.on_tree_selection_changed(class_tree_item{nr, 3});
  }
  void enable_ok(bool enabled) override { ok_enabled = enabled; }
  void end(int result) override { ended_with = result; }

  std::wstring caption, tree_title, recent_title;
  std::vector<class_tree_node> tree;
  std::vector<std::wstring> recent;
  std::optional<std::size_t> recent_row;
  std::optional<std::int32_t> tree_class;
  bool ok_enabled = false;
  std::optional<int> ended_with;

 private:
  class_selector_presenter& presenter_;
};

// The dialogs a test opens: each is set up with its recording view, then the test's user plays it;
// the dialog returns how the script ended it (IDCANCEL when the script did not end it).
class scripted_kit : public platform::window::modal_kit {
 public:
  // Each script gets the initialised presenter and its view. An empty function leaves the dialog
  // as initialize left it.
  std::function<void(tool_search_presenter&, recording_search_view&)> tool_search;
  std::function<void(list_picker_presenter&, recording_list_view&)> list_picker;
  std::function<void(class_selector_presenter&, recording_selector_view&)> class_selector;
  // Collects the name of each dialog opened, in order, so tests can check which pickers a run
  // showed.
  std::vector<std::string> opened;

  // Always reports that windows can be shown, so a run takes the dialog path rather than the
  // headless message.
  bool can_show_windows() const override { return true; }
  int run(platform::window::modal_presenter& presenter) override {
    // The presenter's dynamic type is tested in a fixed order: main, tool search, list picker. Any
    // other presenter is taken as a class selector, and the reference cast throws std::bad_cast if
    // it is not one.
    if (auto* main = dynamic_cast<main_presenter*>(&presenter)) {
      recording_main_view view;
      main->attach(view);
      main->initialize();
      // The main window gets no script; its result is the code passed to close, or 0 when close
      // was never called.
      return view.closed_with.value_or(0);
    }
    if (auto* search = dynamic_cast<tool_search_presenter*>(&presenter)) {
      recording_search_view view(*search);
      return play("tool search", *search, view, tool_search);
    }
    if (auto* picker = dynamic_cast<list_picker_presenter*>(&presenter)) {
      recording_list_view view;
      // One list picker presenter serves two dialogs, so the name recorded in opened depends on
      // its kind.
      return play(picker->kind() == list_kind::tool_lists ? "tool lists" : "machines", *picker, view, list_picker);
    }
    auto& selector = dynamic_cast<class_selector_presenter&>(presenter);
    recording_selector_view view(selector);
    return play("class selector", selector, view, class_selector);
  }
  // Every file dialog is cancelled.
  std::optional<std::filesystem::path> choose_file_to_open(const platform::window::open_file_request&) override {
    return std::nullopt;
  }

 private:
  template <class presenter_type, class view_type, class script_type>
  int play(const char* name, presenter_type& presenter, view_type& view, const script_type& script) {
    opened.emplace_back(name);
    presenter.attach(view);
    presenter.initialize();
    if (script) script(presenter, view);
    return view.ended_with.value_or(2);
  }
};

}  // namespace qmte::testing
