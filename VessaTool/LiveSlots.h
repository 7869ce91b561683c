#ifndef VESSATOOL_LIVESLOTS_H
#define VESSATOOL_LIVESLOTS_H

#include <vector>

namespace VessaTool {

/**
 * The live entries of a list whose removed entries keep their slots until the owner compacts it:
 * the position of a slot among the live ones, and the slot at a position, in logarithmic time.
 * Removing from the middle of a list of n entries then costs log n instead of moving the n / 2
 * behind it, so that a network's devices leaving one by one cost the same at 100 and at 100,000.
 * Empty at construction; slots are numbered from 0 in the order they were appended.
 */
class LiveSlots {
public:
    /** Slots appended since the last reset, live or not. */
    int slotCount() const { return int(m_live.size()); }
    int liveCount() const { return m_liveCount; }
    bool isLive(int slot) const { return slot >= 0 && slot < slotCount() && m_live[std::size_t(slot)]; }

    /** Makes @p count live slots and no other. */
    void reset(int count)
    {
        m_live.assign(std::size_t(count), 1);
        m_tree.resize(std::size_t(count));
        // Every node counts the slots it covers, all of them live.
        for (int node = 1; node <= count; ++node)
            m_tree[std::size_t(node - 1)] = node & -node;
        m_liveCount = count;
    }

    /** Appends a live slot. */
    void append()
    {
        const int node = slotCount() + 1;
        // The new node covers (node - lowbit, node]: itself and the nodes that end below it.
        int covered = 1;
        for (int below = node - 1, stop = node - (node & -node); below > stop; below -= below & -below)
            covered += m_tree[std::size_t(below - 1)];
        m_tree.push_back(covered);
        m_live.push_back(1);
        ++m_liveCount;
    }

    /** Marks a live slot removed; nothing for a slot that is not live. */
    void remove(int slot)
    {
        if (!isLive(slot))
            return;
        m_live[std::size_t(slot)] = 0;
        --m_liveCount;
        for (int node = slot + 1; node <= slotCount(); node += node & -node)
            --m_tree[std::size_t(node - 1)];
    }

    /** The number of live slots before @p slot. */
    int position(int slot) const
    {
        int count = 0;
        for (int node = slot; node > 0; node -= node & -node)
            count += m_tree[std::size_t(node - 1)];
        return count;
    }

    /** The live slot at @p position among the live ones; -1 outside 0 to liveCount() - 1. */
    int slotAt(int position) const
    {
        if (position < 0 || position >= m_liveCount)
            return -1;
        int step = 1;
        while (step * 2 <= slotCount())
            step *= 2;
        // Descends the tree to the last node whose prefix holds at most @p position live slots.
        int node = 0;
        int remaining = position + 1;
        for (; step; step /= 2) {
            if (node + step <= slotCount() && m_tree[std::size_t(node + step - 1)] < remaining) {
                node += step;
                remaining -= m_tree[std::size_t(node - 1)];
            }
        }
        return node;
    }

private:
    // A Fenwick tree of live counts: node i (from 1) counts the live slots i - lowbit(i) to i - 1.
    std::vector<int> m_tree;
    std::vector<unsigned char> m_live;
    int m_liveCount = 0;
};

}

#endif
