#include "FocusKit/Storage/Mappings/ValueBytes.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"

namespace focuskit::ValueBytes {

void putUnsigned(QByteArray &out, quint64 value)
{
    while (value >= 0x80) {
        out.append(char((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.append(char(value));
}

void putSigned(QByteArray &out, qint64 value)
{
    putUnsigned(out, (quint64(value) << 1) ^ quint64(value >> 63));
}

void putReal(QByteArray &out, double value)
{
    const quint64 bits = qToLittleEndian(std::bit_cast<quint64>(value));
    out.append(reinterpret_cast<const char *>(&bits), sizeof bits);
}

void Reader::fail(const char *reason) const
{
    throw DecodingError(QStringLiteral("A stored %1 is malformed: %2").arg(QLatin1String(m_what), QLatin1String(reason)));
}

} // namespace focuskit::ValueBytes
