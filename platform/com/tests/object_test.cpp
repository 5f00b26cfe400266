// Reference counting, QueryInterface along interface chains and object identity.
#include "platform/com/object.h"

#include <gtest/gtest.h>

#include "platform/com/dispatch.h"

namespace platform::com {
namespace {

// ICircle extends IShape, which extends IDispatch; INamed stands apart, and no class here
// implements IUnused.
struct IShape : IDispatch {
  QM_INTERFACE(IShape, IDispatch, "{11111111-0000-0000-0000-000000000001}");
  virtual double area() = 0;
};
struct ICircle : IShape {
  QM_INTERFACE(ICircle, IShape, "{11111111-0000-0000-0000-000000000002}");
  virtual double radius() = 0;
};
struct INamed : IUnknown {
  QM_INTERFACE(INamed, IUnknown, "{11111111-0000-0000-0000-000000000003}");
  virtual std::wstring Name() = 0;
};
struct IUnused : IUnknown {
  QM_INTERFACE(IUnused, IUnknown, "{11111111-0000-0000-0000-000000000004}");
};

// Counts circle destructions; the tests that read it set it to 0 first.
int destroyed = 0;

// circle implements both chains at once; its Invoke returns an empty variant for any name.
class circle final : public object<circle, ICircle, INamed> {
 public:
  ~circle() override { ++destroyed; }
  double area() override { return 3.0; }
  double radius() override { return 1.0; }
  std::wstring Name() override { return L"circle"; }
  _variant_t Invoke(std::wstring_view, invoke_kind, std::span<const _variant_t>) override { return {}; }
};

TEST(Object, LastReleaseDestroysTheObjectAndEndsItsModuleUsage) {
  destroyed = 0;
  const auto usage_before = module_usage();
  {
    com_ptr<ICircle> c = make_object<circle>();
    // The live object counts as one module usage until its last release.
    EXPECT_EQ(module_usage(), usage_before + 1);
    com_ptr<INamed> named = c.query<INamed>();
    // Dropping c's reference leaves the one held through INamed, which keeps the object alive.
    c.reset();
    EXPECT_EQ(destroyed, 0) << "the INamed reference keeps the object";
    EXPECT_EQ(named->Name(), L"circle");
  }
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(module_usage(), usage_before);
}

TEST(Object, QueryInterfaceFindsEveryInterfaceOfTheChains) {
  com_ptr<ICircle> c = make_object<circle>();
  EXPECT_TRUE(c.query<IShape>());
  EXPECT_TRUE(c.query<IDispatch>());
  EXPECT_TRUE(c.query<INamed>());
  EXPECT_FALSE(c.query<IUnused>());
  EXPECT_EQ(c.query<IShape>()->area(), 3.0);

  // Set to a non-null value first so the test sees that a failed query writes null.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(c->QueryInterface(IUnused::iid, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(c->QueryInterface(IUnused::iid, nullptr), E_POINTER);
}

TEST(Object, IdentityIsTheSameThroughEveryInterface) {
  com_ptr<ICircle> a = make_object<circle>();
  com_ptr<ICircle> b = make_object<circle>();
  // same_object compares identity, so two interfaces of one object match and those of two objects
  // do not.
  EXPECT_TRUE(same_object(a, a.query<INamed>()));
  EXPECT_FALSE(same_object(a, b.query<INamed>()));
}

TEST(Object, CastToAMissingInterfaceFailsWithNoInterface) {
  com_ptr<ICircle> c = make_object<circle>();
  try {
    com_cast<IUnused>(c);
    FAIL() << "no error";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_NOINTERFACE);
  }
  // Casting a null pointer gives null without throwing.
  EXPECT_FALSE(com_cast<IUnused>(com_ptr<ICircle>()));
}

// A mixin that implements INamed for several classes stands for INamed.
template <class interface_type>
struct named_members : interface_type {
  using implements = interface_type;
  std::wstring Name() override { return name; }
  std::wstring name = L"mixed";
};

// named_members<INamed> is listed first, so its INamed makes the identity, and its implements
// alias lets a query for INamed reach the mixin.
class named_circle final : public object<named_circle, named_members<INamed>, ICircle> {
 public:
  double area() override { return 3.0; }
  double radius() override { return 1.0; }
};

TEST(Object, AMixinAnswersForTheInterfaceItImplements) {
  com_ptr<ICircle> c = make_object<named_circle>();
  const auto named = c.query<INamed>();
  ASSERT_TRUE(named);
  EXPECT_EQ(named->Name(), L"mixed");
  EXPECT_TRUE(named.query<IUnknown>() == c.query<IUnknown>()) << "the first listed interface makes the identity";
  EXPECT_FALSE(c.query<IUnused>());
}

// named_circle has neither an Invoke of its own nor a table, so every name fails
// DISP_E_UNKNOWNNAME.
TEST(Object, WithoutATableEveryNameIsUnknown) {
  com_ptr<ICircle> c = make_object<named_circle>();
  try {
    invoke(c.get(), L"Area");
    FAIL() << "no error";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), DISP_E_UNKNOWNNAME);
  }
}

TEST(Object, AnObjectVariantHoldsAReferenceAndComparesByIdentity) {
  destroyed = 0;
  {
    // An ICircle reaches IDispatch, so its variant is VT_DISPATCH; an INamed one is VT_UNKNOWN.
    const _variant_t v = object_variant(com_ptr<ICircle>(make_object<circle>()));
    EXPECT_EQ(v.vt(), VT_DISPATCH);
    EXPECT_EQ(destroyed, 0);
    const _variant_t copy = v;
    // The copy holds the same object and compares equal by identity.
    EXPECT_EQ(copy, v);
    EXPECT_EQ(variant_object<INamed>(copy)->Name(), L"circle");
    EXPECT_EQ(object_variant(com_ptr<INamed>(variant_object<INamed>(v))).vt(), VT_UNKNOWN);
    // An empty variant gives null, while an integer is no object and throws.
    EXPECT_FALSE(variant_object<INamed>(_variant_t()));
    EXPECT_THROW(variant_object<INamed>(_variant_t(1)), _com_error);
    // A variant holding an object has no text.
    EXPECT_THROW(v.to_text(), _com_error);
  }
  // Both the variant and its copy released their references at the end of the scope, so the object
  // is destroyed once.
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace platform::com
