/*
 * Converts between record bytes and window text with one byte per character, byte n being code
 * point n. The validator accepts a text only when every character is code point 1 to 255.
 */
#include "Latin1Text.h"

#include <algorithm>

QString FromRecordText(const std::string& bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToRecordText(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QValidator::State TLatin1Validator::validate(QString& input, int&) const
{
    const bool allSingleBytes = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        // Zero and anything above 0xFF are refused. An empty input is Acceptable, since all_of
        // holds when there are no characters.
        return c.unicode() >= 1 && c.unicode() <= 0xFF;
    });
    return allSingleBytes ? Acceptable : Invalid;
}
