# What the Windows program, its installer and its MSI say of themselves, from one place: the name
# Windows lists it under, who makes it, its copyright line, and the MSI's upgrade code, which stays
# the same for every version so that a newer MSI replaces an older one.
set(FIZTEST_PRODUCT_NAME "Физика. Тест")
set(FIZTEST_PUBLISHER "fiztest developers")
set(FIZTEST_COPYRIGHT "© 2026 fiztest developers, MIT licence")
set(FIZTEST_UPGRADE_CODE "6F3C2B1E-8D4A-4E57-9C21-5B7A0D9E4F13")
