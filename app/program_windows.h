#pragma once

#include <memory>

class Tforma;
class TForm1;
class TForma2;

// The program's three windows, created in the order the program starts: the menu first (it asks
// for the learner's name while it is being built, before any window shows), then part A and
// part B, hidden. Each is published in its global while this object lives; they are destroyed in
// the reverse order and the globals cleared.
class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    Tforma &menu() const { return *m_menu; }
    TForm1 &partA() const { return *m_partA; }
    TForma2 &partB() const { return *m_partB; }

private:
    std::unique_ptr<Tforma> m_menu;
    std::unique_ptr<TForm1> m_partA;
    std::unique_ptr<TForma2> m_partB;
};
