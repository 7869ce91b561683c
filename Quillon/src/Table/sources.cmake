# Item views, their header and delegates
list(APPEND QUILLON_SOURCES
    src/Table/ItemDataRole.h
    src/Table/ItemPixmapLayout.h
    src/Table/ItemPixmapLayout.cpp
    src/Table/HeaderView.h
    src/Table/HeaderView.cpp
    src/Table/RowCheckStates.h
    src/Table/RowCheckStates.cpp
    src/Table/AbstractItemView.h
    src/Table/AbstractItemView.cpp
    src/Table/AbstractItemViewDelegate.h
    src/Table/AbstractItemViewDelegate.cpp
    src/Table/TableDelegate.h
    src/Table/TableDelegate.cpp
    src/Table/TableView.h
    src/Table/TableView.cpp
    src/Table/TreeView.h
    src/Table/TreeView.cpp
    src/Table/ListView.h
    src/Table/ListView.cpp
    src/Table/TreeViewWithRightPixmapDelegate.h
    src/Table/TreeViewWithRightPixmapDelegate.cpp
    src/Table/TreeViewWithLeftPixmapDelegate.h
    src/Table/TreeViewWithLeftPixmapDelegate.cpp
    src/Table/MoreRightPixmapDelegate.h
    src/Table/MoreRightPixmapDelegate.cpp
)

# Tree item model
list(APPEND QUILLON_SOURCES
    src/Table/TreeViewItem.h
    src/Table/TreeViewItem.cpp
    src/Table/TreeViewModel.h
    src/Table/TreeViewModel.cpp
    src/Table/TableWidget.h
    src/Table/TableWidget.cpp
)

# Key mapping and stacking proxy
list(APPEND QUILLON_SOURCES
    src/Table/FilterKeywords.h
    src/Table/FilterKeywords.cpp
    src/Table/ModelKeyMapping.h
    src/Table/ModelKeyMapping.cpp
    src/Table/Combination_Model.h
    src/Table/Combination_Model.cpp
)

# Standard items and models
list(APPEND QUILLON_SOURCES
    src/Table/IpStandardItem.h
    src/Table/IpStandardItem.cpp
    src/Table/StandardItem.h
    src/Table/StandardItem.cpp
    src/Table/StandardItemModel.h
    src/Table/StandardItemModel.cpp
    src/Table/ComboBoxModel.h
    src/Table/ComboBoxModel.cpp
    src/Table/CombinationModel.h
    src/Table/CombinationModel.cpp
    src/Table/SortFilterModel.h
    src/Table/SortFilterModel.cpp
)

# Paging, list widgets and the pie chart
list(APPEND QUILLON_SOURCES
    src/Table/PagerCtrl.h
    src/Table/PagerCtrl.cpp
    src/Table/MultiPageTreeView.h
    src/Table/MultiPageTreeView.cpp
    src/Table/ListWidget.h
    src/Table/ListWidget.cpp
    src/Table/PieChartView.h
    src/Table/PieChartView.cpp
)
