// A tiny in-process server for the activation tests: one class, QMTest.Counter.
#include <array>

#include "platform/com/server.h"
#include "platform/com/tests/test_counter.h"

namespace {

using namespace platform::com;
using platform::_variant_t;
using testing::ICounter;

// Counts up from 0. Scripting clients reach it only by name through Invoke.
class counter final : public object<counter, ICounter> {
 public:
  long increment() override { return ++value_; }
  long Value() override { return value_; }
  _variant_t Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) override;

 private:
  long value_ = 0;
};

// Each row binds a member name and call kind to a lambda that calls the typed method.
constexpr std::array<dispatch_member<counter>, 2> counter_members{{
    {L"Value", invoke_kind::call, 0, 0,
     [](counter& c, int, std::span<const _variant_t>) { return _variant_t(c.Value()); }},
    {L"Increment", invoke_kind::call, 0, 0,
     [](counter& c, int, std::span<const _variant_t>) { return _variant_t(c.increment()); }},
}};

// Name lookup, call kind checks and argument handling are all left to dispatch_by_name and the
// table.
_variant_t counter::Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) {
  return dispatch_by_name<counter>(*this, counter_members, name, kind, arguments);
}

}  // namespace

// Exposes counter under the prog id and class id that test_counter.h declares.
QM_COM_SERVER(server_class::of<counter>(testing::counter_prog_id, testing::counter_clsid, L"Test counter"))
