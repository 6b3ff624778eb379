<?xml version="1.0" encoding="UTF-8"?>
<Layout Version="100">
  <Param Size="1000,1000" PaneNo="6"/>
  <Pane Index="0" Rect="1,1,332,499"/>
  <Pane Index="1" Rect="334,1,665,499"/>
  <Pane Index="2" Rect="667,1,999,499"/>
  <Pane Index="3" Rect="1,501,332,999"/>
  <Pane Index="4" Rect="334,501,665,999"/>
  <Pane Index="5" Rect="667,501,999,999"/>
</Layout>
