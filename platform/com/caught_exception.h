#pragma once
// The one place where a program takes the exception it caught apart for the message that tells
// it. The exception is rethrown here, caught as the most particular kind the system raises and
// handed to the program's wording: an overload set, each overload saying one kind as that
// program's messages do and all returning one type. A kind the wording has no overload of reaches
// the overload of its base class (a run_time_exception the std::exception one), so a wording names
// only the kinds it tells apart.
//
// The kinds, tried in this order: those a layer above the platform raises and names first
// (`above_kinds`, as the foundation's ucl::errors::word_failure does), run_time_exception,
// _com_error, std::bad_alloc, any other std::exception, and anything else as unknown_exception.
#include <exception>
#include <new>

#include "platform/com/com_error.h"
#include "platform/system/run_time_errors.h"

namespace platform::com {

// What the wording receives for an exception of no kind the system knows.
struct unknown_exception {};

namespace details {

template <class wording_type>
auto word_platform_kinds(const std::exception_ptr& caught, const wording_type& wording) {
  try {
    std::rethrow_exception(caught);
  } catch (const run_time_exception& error) {
    return wording(error);
  } catch (const _com_error& error) {
    return wording(error);
  } catch (const std::bad_alloc& error) {
    return wording(error);
  } catch (const std::exception& error) {
    return wording(error);
  } catch (...) {
    return wording(unknown_exception{});
  }
}

template <class first_kind, class... other_kinds, class wording_type>
auto word_kinds(const std::exception_ptr& caught, const wording_type& wording) {
  try {
    std::rethrow_exception(caught);
  } catch (const first_kind& error) {
    return wording(error);
  } catch (...) {
  }
  if constexpr (sizeof...(other_kinds) == 0) return word_platform_kinds(caught, wording);
  else return word_kinds<other_kinds...>(caught, wording);
}

}  // namespace details

// The wording's text (or description) of the caught exception, which must not be empty.
template <class... above_kinds, class wording_type>
auto word_exception(const std::exception_ptr& caught, const wording_type& wording) {
  if constexpr (sizeof...(above_kinds) == 0) return details::word_platform_kinds(caught, wording);
  else return details::word_kinds<above_kinds...>(caught, wording);
}

}  // namespace platform::com
