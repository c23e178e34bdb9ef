#pragma once

namespace Zelmo {

/// A hop onto the main thread: GetAwaiter(WaitForMainThread{}).OnCompleted(f) runs f on the main thread,
/// at once when called there, else at the host's next tick.
struct WaitForMainThread {};

}  // namespace Zelmo
