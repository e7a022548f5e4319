#pragma once

#include <QList>

#include <algorithm>
#include <array>

/// a1 = 0, b1 = 1, … h8 = 63.
using Square = int;
using Squares = QList<Square>;

constexpr int squareCount = 64;

constexpr int fileOf(Square square)
{
    return square % 8;
}

constexpr int rankOf(Square square)
{
    return square / 8;
}

/// Rows count from the top of a diagram: row 0 is rank 8.
constexpr int rowOf(Square square)
{
    return 7 - rankOf(square);
}

constexpr Square squareAt(int row, int file)
{
    return (7 - row) * 8 + file;
}

/// A FEN letter, upper case for White. The physical board may also report '?' for a piece it does not know.
using Piece = char;
constexpr Piece noPiece = '\0';

constexpr bool isWhite(Piece piece)
{
    return piece >= 'A' && piece <= 'Z';
}

/// The lower-case letter, whatever the colour.
constexpr Piece kindOf(Piece piece)
{
    return isWhite(piece) ? static_cast<Piece>(piece - 'A' + 'a') : piece;
}

constexpr Piece coloured(Piece kind, bool white)
{
    return white ? static_cast<Piece>(kind - 'a' + 'A') : kind;
}

/// One value per square, reached by square number or by row and file.
template <typename T>
class Grid
{
public:
    static constexpr Grid filled(T value)
    {
        Grid grid;
        grid.m_cells.fill(value);
        return grid;
    }

    constexpr T operator[](Square square) const { return m_cells[square]; }
    constexpr T &operator[](Square square) { return m_cells[square]; }

    constexpr T at(int row, int file) const { return m_cells[squareAt(row, file)]; }
    constexpr T &at(int row, int file) { return m_cells[squareAt(row, file)]; }

    /// In square order, a1 first.
    constexpr auto begin() const { return m_cells.begin(); }
    constexpr auto end() const { return m_cells.end(); }

    /// Turned by 180 degrees.
    constexpr Grid rotated() const
    {
        Grid grid;
        std::ranges::reverse_copy(m_cells, grid.m_cells.begin());
        return grid;
    }

    bool operator==(const Grid &) const = default;

private:
    std::array<T, squareCount> m_cells{};
};

using BoardGrid = Grid<Piece>;
using LEDGrid = Grid<bool>;

/// In square order.
template <typename T>
Squares differingSquares(const Grid<T> &a, const Grid<T> &b)
{
    Squares squares;
    for (Square square = 0; square < squareCount; ++square) {
        if (a[square] != b[square])
            squares.append(square);
    }
    return squares;
}
