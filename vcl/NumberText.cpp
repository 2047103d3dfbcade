#include "vcl/NumberText.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

namespace {

std::atomic<char> g_separator{'.'};

constexpr int kDigits = 18;

// The magnitude as 18 significant digits d[0..17] with value = 0.d0d1... x 10^K.
// Finite, non-zero values only.
struct DigitForm {
    char d[kDigits];
    int count = kDigits; // digits kept after a cut
    int K = 0;
    bool negative = false;
};

DigitForm EighteenDigits(Extended value)
{
    // std::to_chars is exact and ignores the locale: "[-]d.ddddddddddddddddde[+-]x".
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kDigits - 1);
    const char* p = buf;
    DigitForm f;
    if (*p == '-') {
        f.negative = true;
        ++p;
    }
    f.d[0] = p[0];
    std::copy(p + 2, p + 2 + (kDigits - 1), f.d + 1);
    p += 2 + (kDigits - 1) + 1; // past the digits and the 'e'
    const bool negativeExponent = *p == '-';
    ++p;
    int exponent = 0;
    std::from_chars(p, res.ptr, exponent);
    f.K = (negativeExponent ? -exponent : exponent) + 1;
    return f;
}

// Keeps the first `keep` digits (0 <= keep <= 18); a dropped digit of 5 or more
// raises the last kept one with carry. Nines all the way up become "1" with K one higher.
void Cut(DigitForm& f, int keep)
{
    f.count = keep;
    if (keep >= kDigits || f.d[keep] < '5')
        return;
    int i = keep - 1;
    while (i >= 0 && f.d[i] == '9') {
        f.d[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++f.d[i];
        return;
    }
    f.d[0] = '1';
    f.count = 1;
    ++f.K;
}

void DropTrailingZeros(DigitForm& f)
{
    while (f.count > 1 && f.d[f.count - 1] == '0')
        --f.count;
}

void AppendExponent(std::string& out, int exponent)
{
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, exponent);
    out.append(buf, res.ptr);
}

std::string NonFiniteText(Extended value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

std::string ZeroFixed(int decimals, char sep)
{
    std::string out = "0";
    if (decimals > 0) {
        out += sep;
        out.append(static_cast<std::size_t>(decimals), '0');
    }
    return out;
}

} // namespace

std::string IntegerText(std::int32_t value)
{
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string GeneralText(Extended value, int precision)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0)
        return "0";
    const int P = std::clamp(precision, 1, kDigits);
    const char sep = DecimalSeparator();

    DigitForm f = EighteenDigits(value);
    Cut(f, P);
    DropTrailingZeros(f);

    std::string out;
    out.reserve(static_cast<std::size_t>(f.count) + 8);
    if (f.negative)
        out += '-';
    if (f.K >= -3 && f.K <= P) {
        if (f.K >= 1) {
            for (int i = 0; i < f.K; ++i)
                out += i < f.count ? f.d[i] : '0';
            if (f.count > f.K) {
                out += sep;
                out.append(f.d + f.K, f.d + f.count);
            }
        } else {
            out += '0';
            out += sep;
            out.append(static_cast<std::size_t>(-f.K), '0');
            out.append(f.d, f.d + f.count);
        }
        return out;
    }
    out += f.d[0];
    if (f.count > 1) {
        out += sep;
        out.append(f.d + 1, f.d + f.count);
    }
    out += 'E';
    AppendExponent(out, f.K - 1);
    return out;
}

std::string FixedText(Extended value, int precision, int decimals)
{
    const int P = std::clamp(precision, 1, kDigits);
    const int D = std::max(decimals, 0);
    if (!std::isfinite(value))
        return GeneralText(value, P);
    const char sep = DecimalSeparator();
    if (value == 0)
        return ZeroFixed(D, sep);

    DigitForm f = EighteenDigits(value);
    if (f.K + D < 0)
        return ZeroFixed(D, sep);
    Cut(f, std::min(f.K + D, P));
    if (f.K > P)
        return GeneralText(value, P);

    std::string out;
    out.reserve(static_cast<std::size_t>(std::max(f.K, 1) + D + 2));
    // The leading digit of the 18-digit form is never 0, so a digit survived
    // exactly when one was kept; a negative value that rounds to zero has no sign.
    if (f.negative && f.count > 0)
        out += '-';
    if (f.K <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < f.K; ++i)
            out += i < f.count ? f.d[i] : '0';
    }
    if (D > 0) {
        out += sep;
        for (int j = 0; j < D; ++j) {
            const int i = f.K + j;
            out += (i >= 0 && i < f.count) ? f.d[i] : '0';
        }
    }
    return out;
}

char DecimalSeparator()
{
    return g_separator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char separator)
{
    g_separator.store(separator, std::memory_order_relaxed);
}
