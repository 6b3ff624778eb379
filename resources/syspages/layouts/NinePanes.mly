<?xml version="1.0" encoding="UTF-8"?>
<Layout Version="100">
  <Param Size="1000,1000" PaneNo="9"/>
  <Pane Index="0" Rect="1,1,332,332"/>
  <Pane Index="1" Rect="334,1,665,332"/>
  <Pane Index="2" Rect="667,1,999,332"/>
  <Pane Index="3" Rect="1,334,332,665"/>
  <Pane Index="4" Rect="334,334,665,665"/>
  <Pane Index="5" Rect="667,334,999,665"/>
  <Pane Index="6" Rect="1,667,332,999"/>
  <Pane Index="7" Rect="334,667,665,999"/>
  <Pane Index="8" Rect="667,667,999,999"/>
</Layout>
