/*
 * Owns the three windows and points the globals at them.
 */
#include "app/program_windows.h"

#include "accessibility/accessible_interfaces.h"
#include "app/menu.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"

ProgramWindows::ProgramWindows()
{
    // Stays alive until all three windows are built.
    const accessibility::WindowsBeingBuilt built;
    m_menu = std::make_unique<Tforma>();
    forma = m_menu.get();
    m_partA = std::make_unique<TForm1>();
    Form1 = m_partA.get();
    m_partB = std::make_unique<TForma2>();
    Forma2 = m_partB.get();
}

ProgramWindows::~ProgramWindows()
{
    // Each global is cleared first, so it never points at a destroyed window.
    Forma2 = nullptr;
    m_partB.reset();
    Form1 = nullptr;
    m_partA.reset();
    forma = nullptr;
    m_menu.reset();
}
