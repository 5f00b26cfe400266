#pragma once
// A call that runs once the events now waiting have been handled, however often it was asked for
// before then: work that follows many small changes (rows added one by one, rows read while the
// list paints) is done once, after them.
#include <QObject>
#include <functional>

namespace qmte::views {

class deferred_call {
 public:
  // The call is dropped when `context` is destroyed first.
  deferred_call(QObject* context, std::function<void()> call) : context_(context), call_(std::move(call)) {}

  void request();

 private:
  QObject* context_;
  std::function<void()> call_;
  bool pending_ = false;
};

}  // namespace qmte::views
