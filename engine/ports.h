#pragma once
// What the calculator needs from its window: the display field and a way to show a message.

#include <cstddef>
#include <string>
#include <string_view>

namespace zolt {

enum class Message {
    ZeroDivisorInChain,  // "/" pending and a zero divisor at an operator key
    ZeroDivisor,         // "/" pending and a zero divisor at the equals key
    NoOperator,          // equals key with no pending operator
    NegativeRoot,        // square root of a negative number
    OutOfRange,          // a result beyond the range of its type
};

inline constexpr std::string_view kMessageTitle = "Zolt计算器";
std::string_view messageText(Message message);

// The display field: every write is cut to maxLength() and, when it changes the text, runs the display
// rule nested inside the write before it returns.
class DisplayPort {
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual std::size_t maxLength() const = 0;

protected:
    ~DisplayPort() = default;
};

// Shows a message modally: the operation goes on only after the user closed it.
class MessageSink {
public:
    virtual void show(Message message) = 0;

protected:
    ~MessageSink() = default;
};

}  // namespace zolt
