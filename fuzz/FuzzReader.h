#ifndef VESSA_FUZZ_FUZZREADER_H
#define VESSA_FUZZ_FUZZREADER_H

// A fuzz input read from the front; past its end every byte is 0, so that a target never has to
// ask how much is left.

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class FuzzReader {
public:
    FuzzReader(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    uint8_t byte() { return m_position < m_size ? m_data[m_position++] : 0; }

    // Big-endian; the two reads are sequenced, unlike the operands of one expression.
    uint16_t u16()
    {
        const uint16_t high = byte();
        return uint16_t(high << 8 | byte());
    }

    // What the input has left.
    QByteArray rest() const
    {
        const size_t left = m_position < m_size ? m_size - m_position : 0;
        return QByteArray(reinterpret_cast<const char*>(m_data) + (m_size - left), int(left));
    }

    // The rest of the input, cut or padded with zero bytes to @p size.
    std::vector<unsigned char> rest(size_t size) const
    {
        std::vector<unsigned char> bytes(size, 0);
        const size_t left = m_position < m_size ? m_size - m_position : 0;
        if (size > 0 && left > 0)
            std::memcpy(bytes.data(), m_data + m_position, std::min(size, left));
        return bytes;
    }

    // A NUL-ended text of the input.
    std::string text()
    {
        std::string value;
        while (m_position < m_size && m_data[m_position] != 0)
            value += char(m_data[m_position++]);
        ++m_position;
        return value;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

#endif
