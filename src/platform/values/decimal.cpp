/*
 * Does decimal arithmetic on a 128-bit coefficient and a scale, the number being the coefficient
 * divided by ten to the scale. The operators unpack their operands with Coefficient::of, calculate
 * in Wide and pack the result with Coefficient::with_scale, which holds it to 38 digits and 38
 * places. Results beyond that throw, while `parse`, `coefficient` and `to_integer` answer nothing
 * for what they cannot take. Sums are exact; quotients, and products too long to hold, are rounded
 * half away from zero.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

__extension__ using Wide = __int128;
__extension__ using UnsignedWide = unsigned __int128;

// The most nines that fit: a signed 128-bit number ends near 1.7 * 10^38. So 10^38 itself can
// still be held and serves as the bound in comparisons.
constexpr int max_digits = 38;
constexpr int quotient_places = 18;
/// A product too long to hold may shed its factors' places beyond these, which only quotients have.
constexpr int exact_factor_places = 9;

constexpr auto powers_of_ten = [] {
    std::array<Wide, max_digits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// `exponent` must lie between 0 and 38; the callers see to that.
constexpr Wide ten_to(int exponent)
{
    return powers_of_ten[static_cast<std::size_t>(exponent)];
}

Wide magnitude(Wide number)
{
    return number < 0 ? -number : number;
}

// Answers nothing instead of throwing, so that multiplication can try again with fewer places and
// comparison can decide by the sign. The bounds are tested as well because a product can fit 128
// bits and still have 39 digits.
std::optional<Wide> product(Wide left, Wide right)
{
    Wide result = 0;
    if (__builtin_mul_overflow(left, right, &result) || result >= ten_to(max_digits) || result <= -ten_to(max_digits))
        return std::nullopt;
    return result;
}

[[noreturn]] void overflow()
{
    throw std::overflow_error("the number is too large");
}

/// One step of a long division. Adds up because ten times the remainder may not fit.
int next_digit(Wide& remainder, Wide divisor)
{
    // Needs a remainder below the divisor; `sum` then stays below twice the divisor, which fits
    // unsigned, and one subtraction per round is enough. With remainder 2 and divisor 3, the ten
    // additions make 20 = 6 * 3 + 2: digit 6, remainder 2.
    UnsignedWide sum = 0;
    int digit = 0;
    for (int i = 0; i < 10; ++i) {
        sum += static_cast<UnsignedWide>(remainder);
        if (sum >= static_cast<UnsignedWide>(divisor)) {
            sum -= static_cast<UnsignedWide>(divisor);
            ++digit;
        }
    }
    remainder = static_cast<Wide>(sum);
    return digit;
}

} // namespace

/// Converts between a Decimal and the 128-bit coefficient that the arithmetic works on.
struct Decimal::Coefficient {
    static Wide of(const Decimal& number)
    {
        return static_cast<Wide>(static_cast<UnsignedWide>(number.m_high) << 64 | number.m_low);
    }

    static Decimal with_scale(Wide coefficient, int scale)
    {
        // `scale` must not be negative here; callers bring it to 0 or more first.
        if (scale > max_digits || coefficient >= ten_to(max_digits) || coefficient <= -ten_to(max_digits))
            overflow();
        Decimal number;
        number.m_low = static_cast<std::uint64_t>(coefficient);
        number.m_high = static_cast<std::int64_t>(coefficient >> 64);
        number.m_scale = scale;
        return number;
    }
};

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    Wide coefficient = 0;
    int scale = 0;
    bool has_point = false;
    for (const QChar character : text) {
        if (character == u'.' && !has_point) {
            has_point = true;
            continue;
        }
        const int digit = character.unicode() - u'0';
        // From 10^37 on, another digit would be the 39th. Leading zeros before the point therefore
        // cost nothing, but each place after it counts towards the scale. A second point ends up
        // here too and is refused as no digit.
        if (digit < 0 || digit > 9 || coefficient >= ten_to(max_digits - 1) || scale == max_digits)
            return std::nullopt;
        coefficient = coefficient * 10 + digit;
        scale += has_point ? 1 : 0;
    }
    // At least one digit is needed: "5." and ".5" are numbers, while "", "-" and "." are not.
    if (text.size() == (has_point ? 1 : 0))
        return std::nullopt;
    return Coefficient::with_scale(negative ? -coefficient : coefficient, scale);
}

Decimal Decimal::scaled(std::int64_t coefficient, int scale)
{
    if (scale >= 0)
        return Coefficient::with_scale(coefficient, scale);
    if (scale <= -max_digits)
        overflow();
    // 12 with scale -3 becomes 12 * 1000 with scale 0. From -38 down even a zero is refused, since
    // 10^38 is too long for a coefficient.
    return Decimal(coefficient) * Coefficient::with_scale(ten_to(-scale), 0);
}

// The scale is left out of the answer: 1.50 gives 150.
std::optional<std::int64_t> Decimal::coefficient() const
{
    // It fits when the high half only repeats the sign of the low one.
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    if (m_high != ((m_low & sign) != 0 ? -1 : 0))
        return std::nullopt;
    return static_cast<std::int64_t>(m_low);
}

int Decimal::whole_digits() const
{
    // The powers of ten up to the magnitude are as many as its digits: 123.45 has the coefficient
    // 12345, so five powers less two places leave 3. For 0.05 the difference is negative and
    // becomes 0.
    const auto digits = std::ranges::upper_bound(powers_of_ten, magnitude(Coefficient::of(*this)));
    return std::max(0, static_cast<int>(digits - powers_of_ten.begin()) - m_scale);
}

Decimal Decimal::rounded(int places) const
{
    places = std::max(places, 0);
    if (places == m_scale)
        return *this;
    const Wide coefficient = Coefficient::of(*this);
    if (places > m_scale) {
        // More places only append zeros, but the longer coefficient may pass 38 digits.
        const auto widened = places <= max_digits ? product(coefficient, ten_to(places - m_scale)) : std::nullopt;
        if (!widened)
            overflow();
        return Coefficient::with_scale(*widened, places);
    }
    const Wide unit = ten_to(m_scale - places);
    // Works on the magnitude, as division cuts towards zero: -2.345 to two places gives (2345 + 5)
    // / 10 = 235, hence -2.35. Even the largest coefficient plus half a unit fits Wide.
    const Wide nearest = (magnitude(coefficient) + unit / 2) / unit;
    return Coefficient::with_scale(is_negative() ? -nearest : nearest, places);
}

Decimal Decimal::normalized() const
{
    Wide coefficient = Coefficient::of(*this);
    int scale = m_scale;
    // Stops at scale 0, so 1.500 becomes 1.5 while 100 keeps its zeros.
    for (; scale > 0 && coefficient % 10 == 0; --scale)
        coefficient /= 10;
    return Coefficient::with_scale(coefficient, scale);
}

Decimal Decimal::abs() const
{
    return is_negative() ? -*this : *this;
}

std::optional<std::int64_t> Decimal::to_integer() const
{
    using Limits = std::numeric_limits<std::int64_t>;
    if (const auto small = coefficient(); small && m_scale == 0)
        return small; // the usual whole number, without a division of 128 bits
    // Cuts the places off towards zero: -1.9 gives -1.
    const Wide whole = Coefficient::of(*this) / ten_to(m_scale);
    if (whole < Limits::min() || whole > Limits::max())
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

double Decimal::to_double() const
{
    return static_cast<double>(Coefficient::of(*this)) / static_cast<double>(ten_to(m_scale));
}

QString Decimal::to_string() const
{
    std::array<char, max_digits + 3> buffer{}; // with a sign, a leading zero and the point
    std::size_t start = buffer.size();
    Wide rest = magnitude(Coefficient::of(*this));
    // Fills the buffer from its end. Running on until `written` passes the scale supplies the
    // zeros in front: coefficient 5 with scale 2 gives "0.05", and a plain zero still gives "0".
    for (int written = 0; rest != 0 || written <= m_scale; ++written, rest /= 10) {
        if (written == m_scale && written > 0)
            buffer[--start] = '.';
        buffer[--start] = static_cast<char>('0' + rest % 10);
    }
    if (is_negative())
        buffer[--start] = '-';
    return QString::fromLatin1(&buffer[start], static_cast<qsizetype>(buffer.size() - start));
}

Decimal Decimal::operator-() const
{
    return Coefficient::with_scale(-Coefficient::of(*this), m_scale);
}

Decimal operator+(const Decimal& left, const Decimal& right)
{
    using Coefficient = Decimal::Coefficient;
    const int scale = std::max(left.scale(), right.scale());
    Wide sum = 0;
    // Bringing both to the finer scale loses nothing, but throws if one gets too long. The
    // addition is checked too, because two coefficients of 38 digits can add up to more than Wide
    // holds.
    if (__builtin_add_overflow(Coefficient::of(left.rounded(scale)), Coefficient::of(right.rounded(scale)), &sum))
        overflow();
    return Coefficient::with_scale(sum, scale);
}

Decimal operator-(const Decimal& left, const Decimal& right)
{
    return left + -right;
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    using Coefficient = Decimal::Coefficient;
    // Each turn takes one place from the factor that has more of them, until the product fits.
    // 333333.333333333333333333 times itself would have 48 digits; after ten turns both factors
    // have 13 places, and the product has 26.
    Decimal finer = left;
    Decimal coarser = right;
    while (true) {
        const auto result = product(Coefficient::of(finer), Coefficient::of(coarser));
        if (result && finer.scale() + coarser.scale() <= max_digits)
            return Coefficient::with_scale(*result, finer.scale() + coarser.scale());
        if (finer.scale() < coarser.scale())
            std::swap(finer, coarser);
        // Ends the loop: once neither factor has more than nine places, the product is too large
        // rather than too fine.
        if (finer.scale() <= exact_factor_places)
            overflow();
        finer = finer.rounded(finer.scale() - 1);
    }
}

Decimal operator/(const Decimal& left, const Decimal& right)
{
    using Coefficient = Decimal::Coefficient;
    if (right.is_zero())
        throw std::domain_error("division by zero");

    const Wide divisor = magnitude(Coefficient::of(right));
    Wide quotient = magnitude(Coefficient::of(left)) / divisor;
    Wide remainder = magnitude(Coefficient::of(left)) % divisor;
    // Can start below zero: 5 / 0.25 begins as 5 / 25 with scale -2. The digits 2 and 0 follow,
    // which bring the scale to 0 and the quotient to 20.
    int scale = left.scale() - right.scale();
    // One place more than is kept decides the rounding.
    for (; (scale < 0 || (remainder != 0 && scale <= quotient_places)) && quotient < ten_to(max_digits - 1); ++scale)
        quotient = quotient * 10 + next_digit(remainder, divisor);
    if (scale < 0)
        overflow();
    // Only where the quotient was full before the extra place was reached does the remainder
    // decide the rounding. The subtraction asks whether twice the remainder reaches the divisor,
    // without a doubling that could overflow.
    if (scale <= quotient_places && remainder >= divisor - remainder)
        ++quotient;

    const Decimal result =
        Coefficient::with_scale(left.is_negative() == right.is_negative() ? quotient : -quotient, scale);
    // 2 / 3 arrives with nineteen sixes and is rounded to 0.666666666666666667. A quotient without
    // remainder is exact and keeps its places even beyond 18.
    return (remainder != 0 && scale > quotient_places ? result.rounded(quotient_places) : result).normalized();
}

std::weak_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    using Coefficient = Decimal::Coefficient;
    if (left.scale() == right.scale())
        return Coefficient::of(left) <=> Coefficient::of(right);
    // Swapping and negating both sides keeps the order and puts the number with fewer places on
    // the left, where it can be widened.
    if (left.scale() > right.scale())
        return -right <=> -left;
    if (const auto aligned = product(Coefficient::of(left), ten_to(right.scale() - left.scale())))
        return *aligned <=> Coefficient::of(right);
    // Widened, `left` would have more than 38 digits and so outweighs whatever `right` holds; its
    // sign alone decides. Zero does not get here, as its product fits.
    return left.is_negative() ? std::weak_ordering::less : std::weak_ordering::greater;
}
