// Text between the record and the window: one byte is one character, byte n
// being code point n (Latin-1), so every byte value 1..255 survives a show
// and a gather, and every typed character is stored as exactly one byte.
#pragma once

#include <QString>
#include <QValidator>
#include <string>

QString FromRecordText(const std::string& bytes);
std::string ToRecordText(const QString& text);

// Refuses any character that has no single byte: outside Latin-1, or the
// zero character, which would end the field's text early.
class TLatin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};
