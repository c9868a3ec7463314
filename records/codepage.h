// Conversion between the table's single-byte code page 1251 text and the Unicode text of the widgets.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// Decodes code page 1251 bytes; a byte with no character (0x98) becomes U+FFFD.
QString DecodeCp1251(std::string_view bytes);

// Encodes text into code page 1251; a character the code page cannot hold becomes '?'.
std::string EncodeCp1251(const QString& text);
