#pragma once
// AnalyticsEvent: an event kept until the service is ready: a two-part one (name and value) or a
// name-only one.
#include <string>
#include <utility>

namespace duo {

class AnalyticsEvent {
public:
    AnalyticsEvent(bool isSelectContent, std::string str1, std::string str2)
        : isSelectContent_(isSelectContent), str1_(std::move(str1)), str2_(std::move(str2)) {}

    bool isSelectContent() const { return isSelectContent_; }
    const std::string& GetStr1() const { return str1_; }
    const std::string& GetStr2() const { return str2_; }

private:
    bool isSelectContent_;
    std::string str1_;
    std::string str2_;
};

}  // namespace duo
