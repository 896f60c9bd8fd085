// SPDX-License-Identifier: GPL-3.0-or-later
// The general number format, from the exact decimal expansion of an extended value.
#include "evaluator/number_format.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace calc {

namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
    "long double must be the x87 80-bit extended type");

// A non-negative integer in base 2^32, least significant limb first, with room for the exact
// value of every finite extended number scaled to an integer: at most 2^16384 for the largest,
// and a 64-bit significand times 5^16445 (under 2^38248) for the smallest normal one.
constexpr int MaxLimbs = 1200;
// Decimal chunks of nine digits of such an integer: 38248 * log10(2) is under 11520 digits.
constexpr int MaxChunks = 11520 / 9;

constexpr std::uint32_t PowersOfTen[]
    = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// Writes the lowest `width` decimal digits of value, leading zeros included; returns width.
int WriteChunkDigits(std::uint32_t value, int width, char *digits) {
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return width;
}

int DigitCount(std::uint32_t value) {
    int count = 1;
    while (count < 10 && value >= PowersOfTen[count])
        ++count;
    return count;
}

class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value) {
        limbs[0] = static_cast<std::uint32_t>(value);
        limbs[1] = static_cast<std::uint32_t>(value >> 32);
        size = limbs[1] != 0 ? 2 : (limbs[0] != 0 ? 1 : 0);
    }

    void ShiftLeft(int bits) {
        if (size == 0)
            return;
        const int wholeLimbs = bits / 32;
        const int rest = bits % 32;
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (int i = 0; i < size; ++i) {
                const std::uint32_t limb = limbs[i];
                limbs[i] = (limb << rest) | carry;
                carry = limb >> (32 - rest);
            }
            if (carry != 0)
                limbs[size++] = carry;
        }
        if (wholeLimbs != 0) {
            std::memmove(&limbs[wholeLimbs], &limbs[0],
                sizeof(std::uint32_t) * static_cast<std::size_t>(size));
            std::memset(&limbs[0], 0, sizeof(std::uint32_t) * static_cast<std::size_t>(wholeLimbs));
            size += wholeLimbs;
        }
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t product = static_cast<std::uint64_t>(limbs[i]) * factor + carry;
            limbs[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs[size++] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyByPowerOfFive(int exponent) {
        constexpr std::uint32_t FiveToThe13 = 1220703125;
        for (; exponent >= 13; exponent -= 13)
            MultiplyBy(FiveToThe13);
        std::uint32_t factor = 1;
        for (; exponent > 0; --exponent)
            factor *= 5;
        MultiplyBy(factor);
    }

    void MultiplyByPowerOfTen(int exponent) {
        for (; exponent >= 9; exponent -= 9)
            MultiplyBy(1000000000);
        MultiplyBy(PowersOfTen[exponent]);
    }

    // Shifts right and returns whether any of the bits shifted out was set.
    bool ShiftRight(int bits) {
        const int wholeLimbs = bits / 32;
        const int rest = bits % 32;
        bool lost = false;
        for (int i = 0; i < wholeLimbs && i < size; ++i)
            lost = lost || limbs[i] != 0;
        if (wholeLimbs >= size) {
            size = 0;
            return lost;
        }
        size -= wholeLimbs;
        std::memmove(
            &limbs[0], &limbs[wholeLimbs], sizeof(std::uint32_t) * static_cast<std::size_t>(size));
        if (rest != 0) {
            lost = lost || (limbs[0] & ((1u << rest) - 1)) != 0;
            for (int i = 0; i < size; ++i) {
                const std::uint32_t high = i + 1 < size ? limbs[i + 1] : 0;
                limbs[i] = (limbs[i] >> rest) | (high << (32 - rest));
            }
            while (size > 0 && limbs[size - 1] == 0)
                --size;
        }
        return lost;
    }

    // Divides in place and returns the remainder. The divisor is a constant, so that the
    // compiler turns the divisions into multiplications.
    template<std::uint32_t divisor> std::uint32_t DivideBy() {
        std::uint64_t remainder = 0;
        for (int i = size - 1; i >= 0; --i) {
            const std::uint64_t dividend = (remainder << 32) | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(dividend / divisor);
            remainder = dividend % divisor;
        }
        while (size > 0 && limbs[size - 1] == 0)
            --size;
        return static_cast<std::uint32_t>(remainder);
    }

    bool IsZero() const { return size == 0; }

    // Takes the number apart into decimal chunks of nine digits, least significant first, and
    // returns their count. Consumes the number.
    int TakeDecimalChunks(std::uint32_t *chunks) {
        int count = 0;
        while (!IsZero())
            chunks[count++] = DivideBy<1000000000>();
        return count;
    }

private:
    std::uint32_t limbs[MaxLimbs];
    int size;
};

constexpr std::uint64_t TenTo14 = 100000000000000ULL;
constexpr std::uint64_t TenTo15 = 1000000000000000ULL;
constexpr std::uint64_t TenTo17 = 100000000000000000ULL;
constexpr std::uint64_t TenTo18 = 1000000000000000000ULL;

// A positive finite value as 0.D * 10^exponent, D being its first 15 significant digits as an
// integer (trailing zeros not yet dropped).
struct Significant {
    std::uint64_t digits;
    int exponent;
};

// floor(m * log10(2)), the decimal exponent of 2^m: 78913 / 2^18 is log10(2) closely enough for
// every |m| below 1651, far more than the [-64, 63] where it is used.
constexpr int FloorLog10OfPowerOfTwo(int m) {
    return (m * 78913) >> 18;
}
static_assert(FloorLog10OfPowerOfTwo(3) == 0 && FloorLog10OfPowerOfTwo(4) == 1);
static_assert(FloorLog10OfPowerOfTwo(-1) == -1 && FloorLog10OfPowerOfTwo(-4) == -2);
static_assert(FloorLog10OfPowerOfTwo(63) == 18 && FloorLog10OfPowerOfTwo(-64) == -20);

// value = significand * 2^binaryExponent, significand with its top bit set. The first 18
// digits of the exact decimal expansion are rounded once, to nearest (an exact tie to even,
// which after the second rounding gives the same 15 digits as a tie rounded up), then rounded
// to 15 digits, a 16th digit of 5 or more rounding up.
Significant SignificantDigits(std::uint64_t significand, int binaryExponent) {
    // The value is integer / 10^decimalShift, plus a fraction of the last unit that is non-zero
    // when tailNonZero is set.
    std::uint32_t chunks[MaxChunks];
    int chunkCount;
    int decimalShift;
    bool tailNonZero = false;
    const int binaryMagnitude = binaryExponent + 63; // the value lies in [2^m, 2^(m+1))
    if (binaryExponent <= 0 && binaryMagnitude >= -64) {
        // Most results: the integer part of value * 10^shift has 19 or 20 digits, and the bits
        // below it only tell whether the expansion goes on.
        const int lowestDecimalExponent = FloorLog10OfPowerOfTwo(binaryMagnitude) + 1;
        decimalShift = 19 - lowestDecimalExponent;
        BigUnsigned integer(significand);
        integer.MultiplyByPowerOfTen(decimalShift);
        tailNonZero = integer.ShiftRight(-binaryExponent);
        chunkCount = integer.TakeDecimalChunks(chunks);
    } else {
        const int trailingZeros = std::countr_zero(significand);
        significand >>= trailingZeros;
        binaryExponent += trailingZeros;
        BigUnsigned integer(significand);
        decimalShift = 0;
        if (binaryExponent >= 0) {
            integer.ShiftLeft(binaryExponent);
        } else {
            integer.MultiplyByPowerOfFive(-binaryExponent);
            decimalShift = -binaryExponent;
        }
        chunkCount = integer.TakeDecimalChunks(chunks);
    }
    const int topDigits = DigitCount(chunks[chunkCount - 1]);
    int exponent = topDigits + 9 * (chunkCount - 1) - decimalShift;

    // The leading digits from the top chunks, at least 19 of them unless the number is shorter,
    // then the first 18, the 19th, and whether any digit after it is non-zero.
    char lead[28];
    int leadCount = WriteChunkDigits(chunks[chunkCount - 1], topDigits, lead);
    int nextChunk = chunkCount - 2;
    for (; leadCount < 19 && nextChunk >= 0; --nextChunk)
        leadCount += WriteChunkDigits(chunks[nextChunk], 9, lead + leadCount);
    std::uint64_t first18 = 0;
    for (int i = 0; i < 18; ++i)
        first18 = first18 * 10 + (i < leadCount ? static_cast<std::uint64_t>(lead[i] - '0') : 0);
    if (leadCount > 18) {
        const int dropped = lead[18] - '0';
        bool beyondHalf = tailNonZero;
        for (int i = 19; i < leadCount && !beyondHalf; ++i)
            beyondHalf = lead[i] != '0';
        for (; nextChunk >= 0 && !beyondHalf; --nextChunk)
            beyondHalf = chunks[nextChunk] != 0;
        if (dropped > 5 || (dropped == 5 && (beyondHalf || (first18 & 1) != 0)))
            ++first18;
        if (first18 == TenTo18) {
            first18 = TenTo17;
            ++exponent;
        }
    }

    std::uint64_t first15 = first18 / 1000;
    if (first18 % 1000 >= 500)
        ++first15;
    if (first15 == TenTo15) {
        // Fifteen nines carried into a 1 followed by zeros.
        first15 = TenTo14;
        ++exponent;
    }
    return {first15, exponent};
}

void AppendZeros(std::string &text, int count) {
    text.append(static_cast<std::size_t>(count), '0');
}

} // namespace

std::string FormatGeneral(long double value, std::string_view decimalSeparator) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    // The significand holds the integer bit and 63 fraction bits: it counts units of 2^-63.
    constexpr int ExponentBias = 16383;
    constexpr int FractionBits = 63;
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int biasedExponent = signAndExponent & 0x7FFF;

    // Zero of either sign and every denormal have exponent field 0: "0", never "-0".
    if (biasedExponent == 0 || significand == 0)
        return "0";
    if (biasedExponent == 0x7FFF) {
        if ((significand << 1) == 0)
            return negative ? "-INF" : "INF";
        return "NAN"; // never produced: every invalid operation ends the evaluation
    }

    // An encoding without its integer bit (an unnormal, which no arithmetic produces) is read
    // as the value its bits spell, so that the digits start at the top bit as they must.
    const int leadingZeros = std::countl_zero(significand);
    const Significant significant = SignificantDigits(
        significand << leadingZeros, biasedExponent - ExponentBias - FractionBits - leadingZeros);
    char digitBuffer[20];
    const char *digitsEnd
        = std::to_chars(digitBuffer, digitBuffer + sizeof digitBuffer, significant.digits).ptr;
    std::string_view digits(digitBuffer, static_cast<std::size_t>(digitsEnd - digitBuffer));
    digits = digits.substr(0, digits.find_last_not_of('0') + 1); // D has no trailing zeros
    const int exponent = significant.exponent;
    const int digitCount = static_cast<int>(digits.size());

    std::string text;
    text.reserve(32);
    if (negative)
        text += '-';
    if (exponent > 15 || exponent < -3) {
        text += digits[0];
        if (digitCount > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        text += 'E';
        const int shown = exponent - 1;
        if (shown < 0)
            text += '-';
        char exponentBuffer[8];
        const char *exponentEnd = std::to_chars(
            exponentBuffer, exponentBuffer + sizeof exponentBuffer, shown < 0 ? -shown : shown)
                                      .ptr;
        const int exponentDigits = static_cast<int>(exponentEnd - exponentBuffer);
        if (exponentDigits < 3)
            AppendZeros(text, 3 - exponentDigits);
        text.append(exponentBuffer, static_cast<std::size_t>(exponentEnd - exponentBuffer));
    } else if (exponent <= 0) {
        text += '0';
        text += decimalSeparator;
        AppendZeros(text, -exponent);
        text += digits;
    } else {
        if (digitCount <= exponent) {
            text += digits;
            AppendZeros(text, exponent - digitCount);
        } else {
            text += digits.substr(0, static_cast<std::size_t>(exponent));
            text += decimalSeparator;
            text += digits.substr(static_cast<std::size_t>(exponent));
        }
    }
    return text;
}

} // namespace calc
