#pragma once
// Skyline blocks kept in a record file ("dgesk", "dgesb"): block b is record b.
#include <string>

#include "fem/record_file.h"
#include "fem/skyline_solver.h"

class SkylineBlockFile : public SkylineBlockStore {
public:
    SkylineBlockFile() : m_file(kBlockWords) {}
    RecordFile& File() { return m_file; }

    // A block with a word that is no finite number, or whose address table
    // is no skyline's, reads as zeros and is named by File().Fault().
    bool ReadBlock(int b, SkylineBlock& block) override {
        bool ok = m_file.Read(b, block.Words());
        if (ok && !block.HoldsAddressTable()) {
            m_file.MarkDamaged(b);
            block.Clear();
            ok = false;
        }
        m_readOk = ok && m_readOk;
        return m_readOk;
    }
    bool WriteBlock(int b, const SkylineBlock& block) override {
        m_ok = m_file.Write(b, block.Words()) && m_ok;
        return m_ok;
    }
    // False once a block could not be written.
    bool AllWritten() const { return m_ok; }
    // False once a block could not be read.
    bool AllRead() const { return m_readOk; }

private:
    RecordFile m_file;
    bool m_ok = true;
    bool m_readOk = true;
};
