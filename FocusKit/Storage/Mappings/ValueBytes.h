#pragma once

#include "FocusKit/Records/EnumText.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

#include <bit>
#include <cstring>
#include <string_view>

namespace focuskit {

/** The pieces of the stored values that hold many records in one BLOB: variable-length integers
    (signed ones zigzagged, so that small negative numbers stay short) and doubles as their eight
    bytes, little-endian whatever the machine. The bytes are part of the file format. */
namespace ValueBytes {

void putUnsigned(QByteArray &out, quint64 value);
void putSigned(QByteArray &out, qint64 value);
void putReal(QByteArray &out, double value);

/** Reads one value from its start; every call throws DecodingError, naming `what`, rather than
    read outside the bytes. Inline: a value is read a byte at a time, and calls to another file
    doubled the decoding's cost. */
class Reader
{
public:
    Reader(std::string_view bytes, const char *what)
        : m_bytes(bytes)
        , m_what(what)
    {
    }

    [[nodiscard]] std::size_t left() const { return m_bytes.size() - m_at; }

    quint64 unsignedNumber()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto next = byte();
            value |= quint64(next & 0x7F) << shift;
            if (!(next & 0x80)) {
                if (shift == 63 && next > 1)
                    break; // more than 64 bits
                return value;
            }
        }
        fail("a number too long");
    }

    qint64 signedNumber()
    {
        const quint64 value = unsignedNumber();
        return qint64(value >> 1) ^ -qint64(value & 1);
    }

    double real()
    {
        quint64 bits;
        std::memcpy(&bits, take(sizeof bits).data(), sizeof bits);
        return std::bit_cast<double>(qFromLittleEndian(bits));
    }

    quint8 byte() { return quint8(take(1).front()); }

    std::string_view take(std::size_t count)
    {
        if (count > left())
            fail("cut short");
        const std::string_view part = m_bytes.substr(m_at, count);
        m_at += count;
        return part;
    }

    [[noreturn]] void fail(const char *reason) const;

private:
    std::string_view m_bytes;
    const char *m_what;
    std::size_t m_at = 0;
};

/** The position of `value` among its enumeration's cases, as one byte. */
template<typename E>
char caseIndex(E value)
{
    const auto &cases = EnumCases<E>::cases;
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (cases[i].first == value)
            return char(i);
    Q_UNREACHABLE();
}

/** The case at `index`; an index past the cases fails `in`. */
template<typename E>
E caseAt(quint8 index, const Reader &in)
{
    const auto &cases = EnumCases<E>::cases;
    if (index >= cases.size())
        in.fail("an unknown case");
    return cases[index].first;
}

} // namespace ValueBytes
} // namespace focuskit
