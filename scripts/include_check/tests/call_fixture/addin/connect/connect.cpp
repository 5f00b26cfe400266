// The call check's fixture, compiled as if it lay in addin/connect/: a function that its folder
// declares but the folder above (commands/) defines.
namespace scripts::include_check::call_fixture {

int make_handlers();

int connect() { return make_handlers() + 1; }

}  // namespace scripts::include_check::call_fixture
