# Menus, the menu bar and actions
list(APPEND QUILLON_SOURCES
    src/MenuBar/Action.h
    src/MenuBar/Action.cpp
    src/MenuBar/FixedIconStyle.h
    src/MenuBar/FixedIconStyle.cpp
    src/MenuBar/LanguageMenu.h
    src/MenuBar/LanguageMenu.cpp
    src/MenuBar/Menu.h
    src/MenuBar/Menu.cpp
    src/MenuBar/MenuBar.h
    src/MenuBar/MenuBar.cpp
    src/MenuBar/PlaneMenu.h
    src/MenuBar/PlaneMenu.cpp
    src/MenuBar/SafeDelete.h
    src/MenuBar/TitleMenu.h
    src/MenuBar/TitleMenu.cpp
    src/MenuBar/WidgetAction.h
    src/MenuBar/WidgetAction.cpp
    src/MenuBar/WidgetMenu.h
    src/MenuBar/WidgetMenu.cpp
)
