#include "shell/settings_keys.h"

namespace shell {

namespace {
constexpr char kPosition[] = "Initial position";
constexpr char kMemory[] = "Memory";
constexpr char kKeys[] = "Program keys";
constexpr char kPrecision[] = "Precision";
constexpr char kFont[] = "Font";
constexpr char kExtra[] = "Extra function keys";
} // namespace

const SettingKey kSettingKeys[kSettingKeyCount] = {
    {kPosition, "X pos", SettingField::WindowLeft, 0},
    {kPosition, "Y pos", SettingField::WindowTop, 0},
    {kPosition, "Icon X pos", SettingField::IconLeft, 0},
    {kPosition, "Icon Y pos", SettingField::IconTop, 0},
    {kPosition, "On top", SettingField::OnTop, 0},
    {kPosition, "User positions icon", SettingField::UserPositionsIcon, 0},
    {kMemory, "Mem 1", SettingField::Memory1, 0},
    {kMemory, "Mem 2", SettingField::Memory2, 0},
    {kKeys, "Fn1 name", SettingField::KeyName, 0},
    {kKeys, "Fn1", SettingField::KeyProgram, 0},
    {kKeys, "Fn2 name", SettingField::KeyName, 1},
    {kKeys, "Fn2", SettingField::KeyProgram, 1},
    {kKeys, "Fn3 name", SettingField::KeyName, 2},
    {kKeys, "Fn3", SettingField::KeyProgram, 2},
    {kKeys, "Fn4 name", SettingField::KeyName, 3},
    {kKeys, "Fn4", SettingField::KeyProgram, 3},
    {kKeys, "Fn5 name", SettingField::KeyName, 4},
    {kKeys, "Fn5", SettingField::KeyProgram, 4},
    {kKeys, "Fn6 name", SettingField::KeyName, 5},
    {kKeys, "Fn6", SettingField::KeyProgram, 5},
    {kKeys, "Fn7 name", SettingField::KeyName, 6},
    {kKeys, "Fn7", SettingField::KeyProgram, 6},
    {kKeys, "Fn8 name", SettingField::KeyName, 7},
    {kKeys, "Fn8", SettingField::KeyProgram, 7},
    {kKeys, "Fn9 name", SettingField::KeyName, 8},
    {kKeys, "Fn9", SettingField::KeyProgram, 8},
    {kKeys, "Fn10 name", SettingField::KeyName, 9},
    {kKeys, "Fn10", SettingField::KeyProgram, 9},
    {kKeys, "Fn11 name", SettingField::KeyName, 10},
    {kKeys, "Fn11", SettingField::KeyProgram, 10},
    {kPrecision, "No. of significant figures", SettingField::Precision, 0},
    {kFont, "Font name", SettingField::FontName, 0},
    {kFont, "Font size", SettingField::FontSize, 0},
    {kFont, "Italic", SettingField::Italic, 0},
    {kFont, "Weight", SettingField::Weight, 0},
    {kExtra, "Show extra function keys", SettingField::ExtraKeys, 0},
};

} // namespace shell
