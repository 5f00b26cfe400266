// Late-bound calls by name through a member table.
#include "platform/com/dispatch.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/com/object.h"
#include "platform/com/tests/error_of.h"

namespace platform::com {
namespace {

// setup answers late-bound calls through setup_members; its two public fields are the state the
// rows read and write.
class setup final : public object<setup, IDispatch> {
 public:
  _variant_t Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) override;

  // settings[0] backs CustomSetting1 and settings[19] backs CustomSetting20.
  std::array<double, 20> settings{};
  long program_number = 7;
};

// Each row holds a name, the kind of invocation, two argument counts, a handler taking the object,
// a number and the arguments, and for CustomSetting the range 1 to 20 of numbers its name may end
// in; a call and a put of one name are separate rows.
constexpr std::array<dispatch_member<setup>, 4> setup_members{{
    {L"ProgramNumber", invoke_kind::call, 0, 0,
     [](setup& s, int, std::span<const _variant_t>) { return _variant_t(s.program_number); }},
    {L"ProgramNumber", invoke_kind::put, 1, 1,
     [](setup& s, int, std::span<const _variant_t> a) {
       // to_int turns the text 12 into 12; a text that is no number, such as x, fails with
       // DISP_E_TYPEMISMATCH.
       s.program_number = argument(a, 0).to_int();
       return _variant_t();
     }},
    {L"CustomSetting", invoke_kind::call, 0, 0,
     [](setup& s, int n, std::span<const _variant_t>) { return _variant_t(s.settings[n - 1]); }, 1, 20},
    {L"CustomSetting", invoke_kind::put, 1, 1,
     [](setup& s, int n, std::span<const _variant_t> a) {
       // n is the number read from the end of the name, 1 to 20, so CustomSetting7 writes
       // settings[6].
       s.settings[n - 1] = argument(a, 0).to_double();
       return _variant_t();
     },
     1, 20},
}};

// Every setup shares the one table; only the object passed as *this differs.
_variant_t setup::Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) {
  return dispatch_by_name<setup>(*this, setup_members, name, kind, arguments);
}

using testing::error_of;

TEST(Dispatch, NamesMatchWithoutRegardToCase) {
  com_ptr<IDispatch> s = make_object<setup>();
  // The put converts the text value to a number, and the call gives it back as a long.
  invoke_put(s.get(), L"programnumber", {_variant_t(L"12")});
  EXPECT_EQ(invoke(s.get(), L"PROGRAMNUMBER"), _variant_t(12L));
}

TEST(Dispatch, NumberedNamesReachTheirRowWithTheirNumber) {
  com_ptr<IDispatch> s = make_object<setup>();
  invoke_put(s.get(), L"CustomSetting7", {_variant_t(2.5)});
  // The text 4 becomes the double 4.0 through to_double.
  invoke_put(s.get(), L"customsetting20", {_variant_t(L"4")});
  EXPECT_EQ(invoke(s.get(), L"CustomSetting7"), _variant_t(2.5));
  EXPECT_EQ(invoke(s.get(), L"CustomSetting20"), _variant_t(4.0));
  // A setting never written reads 0.0, since the array starts value-initialised.
  EXPECT_EQ(invoke(s.get(), L"CustomSetting1"), _variant_t(0.0));
}

TEST(Dispatch, FailuresAreThoseOfALateBoundCall) {
  com_ptr<IDispatch> s = make_object<setup>();
  struct test_case {
    const char* what;
    std::function<void()> call;
    HRESULT expected;
  };
  // A numbered name is accepted only for 1 to 20 written without a leading zero and with its
  // number present; anything else is an unknown name, not a bad index.
  const test_case cases[] = {
      {"unknown name", [&] { invoke(s.get(), L"ProgramName"); }, DISP_E_UNKNOWNNAME},
      {"number out of range", [&] { invoke(s.get(), L"CustomSetting21"); }, DISP_E_UNKNOWNNAME},
      {"number 0", [&] { invoke(s.get(), L"CustomSetting0"); }, DISP_E_UNKNOWNNAME},
      {"leading zero", [&] { invoke(s.get(), L"CustomSetting07"); }, DISP_E_UNKNOWNNAME},
      {"prefix alone", [&] { invoke(s.get(), L"CustomSetting"); }, DISP_E_UNKNOWNNAME},
      {"too many arguments", [&] { invoke(s.get(), L"ProgramNumber", {_variant_t(1)}); }, DISP_E_BADPARAMCOUNT},
      {"put without value", [&] { invoke_put(s.get(), L"ProgramNumber", {}); }, DISP_E_BADPARAMCOUNT},
      {"value of the wrong type", [&] { invoke_put(s.get(), L"ProgramNumber", {_variant_t(L"x")}); },
       DISP_E_TYPEMISMATCH},
      {"call on nothing", [&] { invoke(nullptr, L"ProgramNumber"); }, E_POINTER},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.call), c.expected) << c.what;
}

TEST(Dispatch, UnknownNameCarriesTheNameInItsDescription) {
  com_ptr<IDispatch> s = make_object<setup>();
  try {
    invoke(s.get(), L"NoSuchMember");
    FAIL();
  } catch (const _com_error& e) {
    // 0x80020006 is the value of DISP_E_UNKNOWNNAME.
    EXPECT_EQ(static_cast<std::uint32_t>(e.Error()), 0x80020006u);
    EXPECT_NE(e.Description().value_or(L"").find(L"NoSuchMember"), std::wstring::npos);
  }
}

// The name exists, but only with a call row, so a put fails DISP_E_MEMBERNOTFOUND rather than
// DISP_E_UNKNOWNNAME.
TEST(Dispatch, AMemberWithoutAPutRefusesOne) {
  class read_only final : public object<read_only, IDispatch> {
   public:
    _variant_t Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) override {
      static constexpr std::array<dispatch_member<read_only>, 1> members{{
          {L"Count", invoke_kind::call, 0, 0,
           [](read_only&, int, std::span<const _variant_t>) { return _variant_t(3); }},
      }};
      return dispatch_by_name<read_only>(*this, members, name, kind, arguments);
    }
  };
  com_ptr<IDispatch> r = make_object<read_only>();
  EXPECT_EQ(invoke(r.get(), L"count"), _variant_t(3));
  EXPECT_EQ(error_of([&] { invoke_put(r.get(), L"Count", {_variant_t(4)}); }), DISP_E_MEMBERNOTFOUND);
}

}  // namespace
}  // namespace platform::com
