/*
 * Hands out the numbers of a data file one by one, wherever its line breaks fall, and remembers
 * the first fault. The constructor reads all the lines; Next splits a further line once the texts
 * of the last one are used up, and AtEnd, called after the last value, rejects leftovers. After a
 * fault both return false, so a caller can test late and then ask for the Message.
 */
#include "fem/value_stream_file.h"

#include "core/data_file_lines.h"
#include "platform/format.h"

namespace {
// The file ends where a value belongs.
const char* const kValuesMissingDetail = "文件在该行后结束，缺少后面的数";
}  // namespace

ValueStreamFile::ValueStreamFile(std::string path) : m_path(std::move(path)) {
    m_found = ReadDataLines(m_path, m_lines);
}

bool ValueStreamFile::Fail(int line, const std::string& detail) {
    if (m_faultyLine == 0) {
        m_faultyLine = line < 1 ? 1 : line;
        m_detail = detail;
    }
    return false;
}

bool ValueStreamFile::Next(const ReadField& field) {
    if (!m_found || m_faultyLine != 0) return false;
    // A loop, so that lines without values are passed over.
    while (m_next >= m_texts.size()) {
        // The file ends where a value belongs: its last line is cut short.
        if (m_line >= m_lines.size()) return Fail(static_cast<int>(m_lines.size()), kValuesMissingDetail);
        m_next = 0;
        // m_line moves on before the split and so is already the 1-based number of this line in
        // the messages.
        if (!SplitValueLine(m_lines[m_line++], m_texts)) return Fail(static_cast<int>(m_line), kEmptyValueDetail);
    }
    double value = 0;
    const std::string fault = ValueFault(static_cast<int>(m_next) + 1, m_texts[m_next], field, value);
    if (!fault.empty()) return Fail(static_cast<int>(m_line), fault);
    field.Store(value);
    ++m_next;
    return true;
}

bool ValueStreamFile::AtEnd() {
    if (!m_found || m_faultyLine != 0) return false;
    if (m_next < m_texts.size())
        return Fail(static_cast<int>(m_line), platform::StrFormat("第%d个数 %s 多余，数已读完", static_cast<int>(m_next) + 1,
                                                                  QuotedValue(m_texts[m_next]).c_str()));
    // Here m_line is still the index of the line, hence the 1 added for the message.
    for (; m_line < m_lines.size(); ++m_line) {
        std::vector<std::string> texts;
        if (!SplitValueLine(m_lines[m_line], texts) || !texts.empty())
            return Fail(static_cast<int>(m_line) + 1, kLineExtraDetail);
    }
    return true;
}

std::string ValueStreamFile::Message() const {
    if (!m_found) return FaultyLineMessage(m_path, 1);
    return m_faultyLine == 0 ? std::string() : FaultyLineMessage(m_path, m_faultyLine, m_detail);
}
