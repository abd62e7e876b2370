// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "base/ByteString.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Small conversions shared by many parts of the program.
namespace Common {

std::int16_t LimitInt16(std::int16_t minimum, std::int16_t maximum, std::int16_t value);
std::int32_t LimitInt32(std::int32_t minimum, std::int32_t maximum, std::int32_t value);
// The value when minimum <= value <= maximum, else the fallback.
std::int32_t RangeOrDefault(std::int32_t minimum, std::int32_t maximum, std::int32_t value,
                            std::int32_t fallback);
// Every backslash-n pair becomes CR LF.
std::string MessageText(const std::string& text);
// The one hexadecimal codec of the program: digits are written in upper case and read in
// either case.
// Upper-case hex digit of the low four bits of the value.
char HexDigit(std::uint32_t value);
// 0–15 for a hex digit character (either case), -1 for any other character.
int HexDigitValue(char c);
// The low `width` hex digits of the value, upper case, zero-padded: (0x2D3F, 2) gives "3F".
std::string HexDigits(std::uint32_t value, std::size_t width);
void AppendHexDigits(std::string& out, std::uint32_t value, std::size_t width);
// Last two characters of "0" + upper-case hex of the value.
std::string TwoHexDigits(std::int32_t value);
std::string BytesToHex(const ByteString& bytes);
// The same for count bytes from first on; bytes past the end are left out.
std::string BytesToHex(const ByteString& bytes, std::size_t first, std::size_t count);
// Reads pairs of hex digits (either case), dropping leading spaces; stops when fewer than 2
// characters remain or at the first pair that is not two hex digits, so a caller can tell a
// damaged text by the number of bytes it gets back.
ByteString HexToBytes(const std::string& text);
ByteString TextToBytes(const std::string& text);
// The bytes, read as hexadecimal digit characters, form one number. Reading stops at the first
// byte that is not a hex digit; of more than 4 digits the low 16 bits are kept ("FFFF" is -1).
std::int16_t HexBytesToNumber(const ByteString& digits);
// True when there is at least one byte and every byte is a hex digit character (either case).
bool IsHexDigits(const ByteString& digits);
// The decimal digits at the start of the text, of which the last 3 count; 0 when none.
std::int16_t LeadingNumber(const std::string& text);

} // namespace Common
