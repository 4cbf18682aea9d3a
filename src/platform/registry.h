#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace quenzo::registry {

// The machine-wide key store: named keys under a root, each holding named
// values. It is only ever read. It lives in one text file (see
// datapaths::machineKeyStore), one section a key:
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO]
//   "PATH"="/usr/bin/hardinfo"
//   "Count"=dword:0000002a
//
// A value is a quoted string (backslash and double quote escaped with a
// backslash), a 32-bit number (dword:, up to eight hexadecimal digits) or a value
// of any type N written as hex(N):bytes (hex: for binary), the bytes as
// comma-separated pairs of hexadecimal digits, continued over lines that end in a
// backslash. A string (type 1, UTF-16 little-endian) or a 32-bit number (type 4,
// four bytes, little-endian) written as bytes reads as the value it holds. A
// value line that follows none of these forms is no value.

constexpr std::int32_t HKEY_LOCAL_MACHINE = static_cast<std::int32_t>(0x80000002u);

enum class ValueType : std::uint32_t {
    None = 0,
    String = 1,
    ExpandString = 2,
    Binary = 3,
    Number32 = 4
};

struct Value
{
    ValueType type = ValueType::None;
    QString text;             // String values
    std::uint32_t number = 0; // Number32 values
};

// A key opened for reading (the store is never written); empty when the store,
// the root or the key is missing.
class Key
{
public:
    static std::optional<Key> open(std::int32_t root, const QString &path);

    // A value of the key; empty when the key has no value of that name.
    std::optional<Value> query(const QString &name) const;

private:
    QString m_section;
    QString m_storeFile;
};

} // namespace quenzo::registry
