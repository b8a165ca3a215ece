#pragma once
// One block of the skyline stiffness matrix as it is kept on disk: the whole
// columns of the block's equations, and at the record's end the table of
// their diagonal addresses.
//
// Column e holds rows top(e) .. e from the top down to the diagonal; within
// the block the terms are numbered from 1, so words 1 .. (number of terms)
// hold them in that order. The diagonal addresses, counted within the block,
// stand in words capacity - n + 1 .. capacity for the block's n equations in
// order. Word 0 and the words between are zero. The same layout holds the
// factor: the pivot on the diagonal and l(i, e) above it.
#include <algorithm>
#include <vector>

// The size of a block record.
constexpr int kBlockCapacity = 4224;          // words for terms and the address table
constexpr int kBlockWords = kBlockCapacity + 1;   // 33800 bytes a record

class SkylineBlock {
public:
    explicit SkylineBlock(int capacity = kBlockCapacity) : m_capacity(capacity), m_words(kBlockWords, 0.0) {}

    // The block's equations first .. last; the address table is read from
    // the words when the block is used.
    void Attach(int first, int last) {
        m_first = first;
        m_last = last;
    }
    int First() const { return m_first; }
    int Last() const { return m_last; }

    double* Words() { return m_words.data(); }
    const double* Words() const { return m_words.data(); }
    void Clear() { std::fill(m_words.begin(), m_words.end(), 0.0); }

    // Block-relative address of equation e's diagonal (stored as a double).
    int Diagonal(int e) const { return static_cast<int>(m_words[TableWord(e)] + 0.005); }
    void SetDiagonal(int e, int address) { m_words[TableWord(e)] = address; }
    int Height(int e) const { return e == m_first ? Diagonal(e) : Diagonal(e) - Diagonal(e - 1); }
    int Top(int e) const { return e - Height(e) + 1; }
    // Whether the address table read into the words is that of a skyline:
    // each address inside the terms' part of the block (clear of the table),
    // rising from column to column, and no column reaching above equation 1.
    // A damaged address would send the factor and the solution to words
    // outside the block.
    bool HoldsAddressTable() const {
        const int n = m_last - m_first + 1;
        if (n <= 0) return true;
        if (n > m_capacity / 2) return false;   // a diagonal term and a table word each
        for (int e = m_first; e <= m_last; ++e) {
            const double word = m_words[TableWord(e)];
            if (!(word >= 1 && word <= m_capacity - n)) return false;
            const int below = e == m_first ? 0 : Diagonal(e - 1);
            if (Diagonal(e) <= below || Diagonal(e) - below > e) return false;
        }
        return true;
    }
    // Term in row r (top(c) <= r <= c) of column c of the block.
    double& Term(int r, int c) { return m_words[Diagonal(c) - (c - r)]; }
    double Term(int r, int c) const { return m_words[Diagonal(c) - (c - r)]; }

private:
    int TableWord(int e) const { return m_capacity - (m_last - e); }
    int m_capacity;
    int m_first = 1;
    int m_last = 0;
    std::vector<double> m_words;
};
