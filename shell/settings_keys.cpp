/*
 * Builds at compile time the table that ties each settings key to a codec and to the place of its
 * value. Row turns those types into two plain function pointers, so a caller can walk the table
 * without knowing the type of any value. On a read the codec fills what Place::In finds; on a
 * write the same Place finds it again, and WriteRow may leave the key out.
 */
#include "shell/settings_keys.h"

#include "shell/settings_codecs.h"
#include "shell/settings_values.h"

namespace shell {

namespace {

// The fields a row fills: one of ShellSettings, or function key n's.
template <auto member> struct Field {
    // Each Place takes both settings and keys and uses one, so ReadRow and WriteRow can call them
    // all alike. Returning auto& lets the codec write into the field itself and keeps font_name an
    // array, as FaceName::Read requires.
    static auto& In(ShellSettings& settings, programs::StoredKeys&) { return settings.*member; }
    static const auto& In(const ShellSettings& settings, const programs::StoredKeys&) {
        return settings.*member;
    }
};

// n counts from 1 as the key names do, the array from 0: FunctionKey<11> is keys.keys[10]. A key's
// name row and program row share this place, and the codec picks the member.
template <int n> struct FunctionKey {
    static programs::ProgramKey& In(ShellSettings&, programs::StoredKeys& keys) {
        return keys.keys[n - 1];
    }
    static const programs::ProgramKey& In(const ShellSettings&, const programs::StoredKeys& keys) {
        return keys.keys[n - 1];
    }
};

template <typename Codec, typename Place>
void ReadRow(const SettingKey& row, const platform::Profile& profile, WindowPosition centred,
             ShellSettings& settings, programs::StoredKeys& keys) {
    Codec::Read(profile, row.section, row.key, centred, Place::In(settings, keys));
}

template <typename Codec, typename Place, Written written>
void WriteRow(const SettingKey& row, platform::Profile& profile, const ShellSettings& settings,
              const programs::StoredKeys& keys) {
    const auto& value = Place::In(settings, keys);
    // Compiled for OnceSet rows alone, so the other values need no usable ==; on the font_name
    // array it would compare addresses, not text.
    if constexpr (written == Written::OnceSet) {
        // The default compared with is that of a fresh ShellSettings, while a later read takes the
        // codec's. For a OnceSet row the two must agree, or a value left out here would come back
        // changed.
        static const ShellSettings kDefaults;
        static const programs::StoredKeys kNoKeys;
        // Being the default is not enough to skip the write. If the file says "Yes" for "Keep
        // tape" and the user has turned it off, skipping would leave the old "Yes" to be read at
        // the next start.
        if (value == Place::In(kDefaults, kNoKeys) &&
            !ProfileHasKey(profile, row.section, row.key)) {
            return;
        }
    }
    Codec::Write(profile, row.section, row.key, value);
}

// The written argument goes both into the row and into WriteRow's instantiation; the write itself
// goes by the latter.
template <typename Codec, typename Place, Written written = Written::Always>
constexpr SettingKey Row(const char* section, const char* key) {
    return {section, key, written, ReadRow<Codec, Place>, WriteRow<Codec, Place, written>};
}

// Section names as they stand in the file: after a change here, values saved under the old name
// are no longer found.
constexpr char kPosition[] = "Initial position";
constexpr char kMemory[] = "Memory";
constexpr char kKeys[] = "Program keys";
constexpr char kFont[] = "Font";
constexpr char kExtra[] = "Extra function keys";
constexpr char kTape[] = "Tape";
constexpr char kStrip[] = "Strip";

using namespace codecs;
using S = ShellSettings;

// The window's own position has a default known only at run time, hence Centred; the icon's and
// the strip's come from a constant.
constexpr SettingKey kSettingKeys[] = {
    Row<Centred<&WindowPosition::left>, Field<&S::window_left>>(kPosition, "X pos"),
    Row<Centred<&WindowPosition::top>, Field<&S::window_top>>(kPosition, "Y pos"),
    Row<Integer<kNeverPlaced>, Field<&S::icon_left>>(kPosition, "Icon X pos"),
    Row<Integer<kNeverPlaced>, Field<&S::icon_top>>(kPosition, "Icon Y pos"),
    Row<ShortYesNo, Field<&S::always_on_top>>(kPosition, "On top"),
    Row<ShortYesNo, Field<&S::user_positions_icon>>(kPosition, "User positions icon"),
    Row<Memory, Field<&S::memory1>>(kMemory, "Mem 1"),
    Row<Memory, Field<&S::memory2>>(kMemory, "Mem 2"),
    Row<KeyName, FunctionKey<1>>(kKeys, "Fn1 name"),
    Row<KeyProgram, FunctionKey<1>>(kKeys, "Fn1"),
    Row<KeyName, FunctionKey<2>>(kKeys, "Fn2 name"),
    Row<KeyProgram, FunctionKey<2>>(kKeys, "Fn2"),
    Row<KeyName, FunctionKey<3>>(kKeys, "Fn3 name"),
    Row<KeyProgram, FunctionKey<3>>(kKeys, "Fn3"),
    Row<KeyName, FunctionKey<4>>(kKeys, "Fn4 name"),
    Row<KeyProgram, FunctionKey<4>>(kKeys, "Fn4"),
    Row<KeyName, FunctionKey<5>>(kKeys, "Fn5 name"),
    Row<KeyProgram, FunctionKey<5>>(kKeys, "Fn5"),
    Row<KeyName, FunctionKey<6>>(kKeys, "Fn6 name"),
    Row<KeyProgram, FunctionKey<6>>(kKeys, "Fn6"),
    Row<KeyName, FunctionKey<7>>(kKeys, "Fn7 name"),
    Row<KeyProgram, FunctionKey<7>>(kKeys, "Fn7"),
    Row<KeyName, FunctionKey<8>>(kKeys, "Fn8 name"),
    Row<KeyProgram, FunctionKey<8>>(kKeys, "Fn8"),
    Row<KeyName, FunctionKey<9>>(kKeys, "Fn9 name"),
    Row<KeyProgram, FunctionKey<9>>(kKeys, "Fn9"),
    Row<KeyName, FunctionKey<10>>(kKeys, "Fn10 name"),
    Row<KeyProgram, FunctionKey<10>>(kKeys, "Fn10"),
    Row<KeyName, FunctionKey<11>>(kKeys, "Fn11 name"),
    Row<KeyProgram, FunctionKey<11>>(kKeys, "Fn11"),
    Row<Precision, Field<&S::precision>>(kPrecisionSection, kPrecisionKey),
    Row<FaceName, Field<&S::font_name>>(kFont, "Font name"),
    Row<FontSize, Field<&S::font_size>>(kFont, "Font size"),
    Row<ShortYesNo, Field<&S::italic>>(kFont, "Italic"),
    Row<Integer<700>, Field<&S::font_weight>>(kFont, "Weight"),
    Row<WordYesNo, Field<&S::extra_keys>>(kExtra, "Show extra function keys"),
    // A user who never keeps the tape has a file without it.
    Row<WordYesNo, Field<&S::keep_tape>, Written::OnceSet>(kTape, "Keep tape"),
    // Likewise the paper strip's window, once it has been opened (and so placed).
    Row<WordYesNo, Field<&S::strip_open>, Written::OnceSet>(kStrip, "Open"),
    Row<Integer<kNeverPlaced>, Field<&S::strip_left>, Written::OnceSet>(kStrip, "X pos"),
    Row<Integer<kNeverPlaced>, Field<&S::strip_top>, Written::OnceSet>(kStrip, "Y pos"),
};

} // namespace

std::span<const SettingKey> SettingKeys() {
    // The span views a static array, so it stays valid for the whole run.
    return kSettingKeys;
}

} // namespace shell
