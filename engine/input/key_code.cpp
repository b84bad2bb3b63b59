/*
 * Translates between key names and codes: a table serves the named keys, and letters are computed
 * from their distance to A. That arithmetic needs A to Z to stay consecutive in KeyCode.
 */
#include "engine/input/key_code.hpp"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

constexpr std::array kNamedKeys{
    NamedKey{"Escape", KeyCode::Escape},    NamedKey{"Space", KeyCode::Space},
    NamedKey{"Return", KeyCode::Return},    NamedKey{"Left", KeyCode::LeftArrow},
    NamedKey{"Right", KeyCode::RightArrow}, NamedKey{"Up", KeyCode::UpArrow},
    NamedKey{"Down", KeyCode::DownArrow},   NamedKey{"LeftShift", KeyCode::LeftShift},
    NamedKey{"RightShift", KeyCode::RightShift}, NamedKey{"F11", KeyCode::F11},
};

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

KeyCode KeyFromName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (k.name == name) return k.key;
    if (name.size() == 1) {
        // toupper needs a value in the range of unsigned char; a negative char would be undefined.
        const auto letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        const std::size_t index = kLetters.find(letter);
        // For "q" the index is 16, and A + 16 is Q. A digit is not found and ends as None.
        if (index != std::string_view::npos) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + index);
    }
    return KeyCode::None;
}

std::string_view KeyName(KeyCode key) {
    for (const NamedKey& k : kNamedKeys)
        if (k.key == key) return k.name;
    // None lies before A and gives a negative index, Count gives 26; both fall through to "None".
    const int index = static_cast<int>(key) - static_cast<int>(KeyCode::A);
    if (index >= 0 && index < 26) return kLetters.substr(static_cast<std::size_t>(index), 1);
    return "None";
}

}  // namespace engine
