#pragma once
// HOGFRONT_ASSERT(cond, message): stops the program when wiring that only a programming error can break is
// broken (a component used before its start, a handle of another world, a system the host always provides
// missing). On in Debug and sanitizer builds, compiled out in Release. Broken content is not this: it is
// logged and given a fallback, because players' files may be damaged.

#if !defined(NDEBUG) || defined(HOGFRONT_ENABLE_ASSERT)
#define HOGFRONT_ASSERTS_ON 1
#include <cstdio>
#include <cstdlib>

namespace eng::detail {
[[noreturn]] inline void AssertFailed(const char* condition, const char* message, const char* file,
                                      int line) {
    std::fprintf(stderr, "%s:%d: broken wiring: %s (%s)\n", file, line, message, condition);
    std::abort();
}
} // namespace eng::detail

#define HOGFRONT_ASSERT(cond, message)                                                                       \
    ((cond) ? static_cast<void>(0) : ::eng::detail::AssertFailed(#cond, message, __FILE__, __LINE__))
#else
#define HOGFRONT_ASSERTS_ON 0
#define HOGFRONT_ASSERT(cond, message) static_cast<void>(sizeof(!(cond)))
#endif
