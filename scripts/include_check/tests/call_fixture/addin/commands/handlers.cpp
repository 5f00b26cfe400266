// The call check's fixture, compiled as if it lay in addin/commands/: the definition the folder
// below calls, and a template instance, which every object that uses it defines weakly.
namespace scripts::include_check::call_fixture {

template <class integer_type>
integer_type twice(integer_type value) {
  return value + value;
}
template int twice<int>(int);

int make_handlers() { return 2; }

}  // namespace scripts::include_check::call_fixture
