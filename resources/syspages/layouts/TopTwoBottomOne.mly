<?xml version="1.0" encoding="UTF-8"?>
<Layout Version="100">
  <Param Size="1000,1000" PaneNo="3"/>
  <Pane Index="0" Rect="1,1,499,499"/>
  <Pane Index="1" Rect="501,1,999,499"/>
  <Pane Index="2" Rect="1,501,999,999"/>
</Layout>
