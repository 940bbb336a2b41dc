#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

/// An exact decimal number for money and quantities: a 128-bit coefficient with its own scale, so
/// 12.50 equals 12.5 but is written differently. Rounds half away from zero. Overflow throws
/// std::overflow_error and division by zero std::domain_error.
class Decimal {
public:
    constexpr Decimal() = default;
    template<std::integral Whole>
    constexpr Decimal(Whole whole) // NOLINT(google-explicit-constructor): whole numbers are decimals
        : m_low(static_cast<std::uint64_t>(whole)), m_high(whole < Whole{} ? -1 : 0)
    {
    }

    /// Reads an optional sign, digits and an optional fraction, with blanks around them allowed.
    /// Nothing for any other text, or for a number too large to hold.
    static std::optional<Decimal> parse(QStringView text);
    /// `coefficient` shifted right by `scale` places: (1250, 2) is 12.50.
    static Decimal scaled(std::int64_t coefficient, int scale);

    /// The digits without the point, when they fit 64 bits: 1250 for 12.50, which scaled(1250, 2) gives back.
    std::optional<std::int64_t> coefficient() const;
    /// The number of places after the point.
    int scale() const { return m_scale; }
    /// The number of digits before the point; 0 for 0.5.
    int whole_digits() const;
    bool is_zero() const { return m_low == 0 && m_high == 0; }
    bool is_negative() const { return m_high < 0; }

    /// The number with exactly `places` places.
    Decimal rounded(int places) const;
    /// The same number without trailing zeros in its fraction.
    Decimal normalized() const;
    Decimal abs() const;
    /// The whole part; nothing when it does not fit 64 bits.
    std::optional<std::int64_t> to_integer() const;
    /// For drawing only.
    double to_double() const;
    /// Plain digits with all the places of the scale: "-12.50".
    QString to_string() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right);
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    /// Rounded to 18 places where the quotient does not end, and normalized.
    friend Decimal operator/(const Decimal& left, const Decimal& right);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }

    friend std::weak_ordering operator<=>(const Decimal& left, const Decimal& right);
    friend bool operator==(const Decimal& left, const Decimal& right) { return std::is_eq(left <=> right); }

private:
    struct Coefficient;

    // Two halves instead of one __int128, whose alignment would make every grid cell half as large again.
    std::uint64_t m_low = 0;
    std::int64_t m_high = 0;
    int m_scale = 0;
};
